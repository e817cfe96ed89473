// The hints that move the service's shared hand between two points, for ever and on unscaled time: to
// and fro, or one way with a trail behind it. They stand below the hand service.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/hands/IHandManager.h"
#include "framework/services/AbstractBehaviour.h"

namespace Kernova {

class PathHint : public AbstractBehaviour {
 public:
  bool IsWork() const { return isWork; }

 protected:
  void Repeat(const Sequence& round);
  // False if it was not working.
  bool Stop();
  UiRect& handStatic() const { return handManager->HandStatic(); }

 private:
  Inject<IHandManager> handManager{this};
  bool isWork = false;
  Tween mySequence;
};

class HandPingPong : public PathHint {
 public:
  void ShowPingPong(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur);
  void HidePingPong() { Stop(); }
};

class TrailHint : public PathHint {
 public:
  // One canvas unit long at scale 1, with its pivot at the start.
  Ref<UiRect> line;

  void OnCreate() override { line->node().SetActive(false); }

 protected:
  void Show(Vec2 from, Vec2 to, float dur, Ease ease, float pause);
  void Hide();
};

class HandSwipe : public TrailHint {
 public:
  void ShowSwipe(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) {
    Show(pos1CANCAS, pos2CANCAS, dur, Ease::InQuint, dur);
  }
  void HideSwipe() { Hide(); }
};

class HandSlider : public TrailHint {
 public:
  void ShowSlider(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) {
    Show(pos1CANCAS, pos2CANCAS, dur, Ease::InOutQuart, dur / 2);
  }
  void HideSlider() { Hide(); }
};

}  // namespace Kernova
