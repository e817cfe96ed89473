// The hands that press on one point: a pooled hand that plays a tap clip, and a looping click or hold.
// They stand below the hand service, which shows and hides them.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/tween/Tween.h"
#include "framework/hands/IHandManager.h"
#include "framework/services/AbstractBehaviour.h"

namespace Kernova {

class HandAnimation : public AbstractBehaviour {
 public:
  SharedClip TapHand;

  void Tap(Vec2 PosCANCAS, bool isOneTab);
  void TurnOff();

  void OnCreate() override;

 private:
  Inject<IHandManager> handManager{this};
  Ref<ClipPlayer> player;
};

class HandClick : public AbstractBehaviour {
 public:
  Ref<UiRect> hand_all;
  // The ring that pops up at the press.
  Ref<Node> hand_krug;
  // The pressing pose, and the resting one that moves to it.
  Ref<Node> hand_click;
  Ref<Node> hand_just;

  bool IsWork() const { return isWork; }
  void StartClick(Vec2 posCANCAS) { Start(posCANCAS, {.pause = 0.3f, .ringShrink = 0.3f, .moveBack = 0.5f}); }
  void StartHold(Vec2 posCANCAS) { Start(posCANCAS, {.pause = 2, .ringShrink = 0.01f, .moveBack = 0.01f}); }
  void EndClick();
  void EndHold() { EndClick(); }

  void OnCreate() override;

 private:
  struct Rhythm {
    float pause, ringShrink, moveBack;
  };

  void Start(Vec2 posCANCAS, Rhythm rhythm);
  void ShowPressed(bool isPressed);

  bool isWork = false;
  Vec3 hand_just_localPos;
  Tween mySequence;
};

}  // namespace Kernova
