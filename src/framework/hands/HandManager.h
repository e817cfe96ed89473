// A scene's service for hand hints. It finds one hint of each kind below its node, and keeps their layer
// on the stack from the first that shows until none does.
#pragma once

#include <vector>

#include "framework/hands/FingerHints.h"
#include "framework/hands/PathHints.h"
#include "framework/hands/PressHints.h"
#include "framework/overlays/AbstractOverlay.h"

namespace Kernova {

// Each show call turns the overlay on and then starts its hint; each hide call stops its hint and
// then lets Try_TurnOff check whether the overlay is still needed. Starting one hint does not end
// another, even where both use handStatic.
class HandManager : public AbstractOverlay<IHandManager>, public IHandManager {
 public:
  // Playback speed that a tap hand gives its clip.
  float speed_anim = 1.5f;
  // At least 1.
  int countHandAnim = 1;
  // Copied countHandAnim times under the canvas at creation, so a later change of the count adds
  // no hands.
  Template pref_handAnimation;
  Ref<UiRect> handStatic;
  // For recording videos: the hand follows the finger from the start.
  bool isForVideo_ShowFollow = false;

  float SPEED_ANIM() const override { return speed_anim; }
  int COUNT_HAND_ANIM() const override { return countHandAnim; }
  // Dereferences both, so point conversions work only after OnCreate has found them.
  std::pair<Camera&, Canvas&> Get_Camera_Canvas() const override { return {*myCamera, *myCanvas}; }
  UiRect& HandStatic() const override { return *handStatic; }

  void TabCanvas(Vec2 PosCANCAS, bool isOneTab) override {
    // The comma runs its left side first, so the overlay is on before a hand is taken and played.
    TurnOnUI(), GetNext_HandAnimation().Tap(PosCANCAS, isOneTab);
  }
  // Called by a hand when its single tap has played to the end; puts it back in the store.
  void End_handAnimation(HandAnimation& handAnimation) override;

  void ClickCanvas(Vec2 PosCANCAS) override { TurnOnUI(), handClick->StartClick(PosCANCAS); }
  // Click and hold run on the same handClick, so either end call stops whichever of them is
  // running.
  void ClickEnd() override { handClick->EndClick(), Try_TurnOff(); }
  void HoldCanvas(Vec2 PosCANCAS) override { TurnOnUI(), handClick->StartHold(PosCANCAS); }
  void HoldEnd() override { handClick->EndHold(), Try_TurnOff(); }

  // The duration covers one direction: with 1, a full round takes 2.
  void PingPongCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) override {
    TurnOnUI(), handPingPong->ShowPingPong(pos1CANCAS, pos2CANCAS, dur);
  }
  void PingPongEnd() override { handPingPong->HidePingPong(), Try_TurnOff(); }
  void SwipeCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) override {
    TurnOnUI(), handSwipe->ShowSwipe(pos1CANCAS, pos2CANCAS, dur);
  }
  void SwipeEnd() override { handSwipe->HideSwipe(), Try_TurnOff(); }
  void SliderCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) override {
    TurnOnUI(), handSlider->ShowSlider(pos1CANCAS, pos2CANCAS, dur);
  }
  void SliderEnd() override { handSlider->HideSlider(), Try_TurnOff(); }

  void ShowInfinity() override { TurnOnUI(), handInfinity->SetShown(true); }
  // The hint must be marked hidden first, because Try_TurnOff reads that state; the other way
  // round, the overlay would stay.
  void HideInfinity() override { handInfinity->SetShown(false), Try_TurnOff(); }
  void ShowHoriz() override { TurnOnUI(), handHoriz->SetShown(true); }
  void HideHoriz() override { handHoriz->SetShown(false), Try_TurnOff(); }
  // The follow counts as working from here on, so the overlay stays even while no finger is down
  // and the hand is hidden.
  void ShowFollow() override { TurnOnUI(), handFollow->ShowFollow(); }
  void HideFollow() override { handFollow->HideFollow(), Try_TurnOff(); }
  void ShowJoystick() override { TurnOnUI(), handJoystick->Show(); }
  // TurnOff leaves the joysticks shown, so they need this call or its twin to go.
  void HideJoystick() override { handJoystick->SetShown(false), Try_TurnOff(); }
  void ShowJoystick2() override { TurnOnUI(), handJoystick2->Show(); }
  void HideJoystick2() override { handJoystick2->SetShown(false), Try_TurnOff(); }

  void TurnOff() override;

  void OnCreate() override;
  void OnStart() override;

 private:
  void TurnOnUI() { ShowOverlay(); }
  void Try_TurnOff();
  // The hand returned is already in the active list, and stays there until it is ended or
  // everything is turned off.
  HandAnimation& GetNext_HandAnimation();

  // The main camera as it was at creation; world points are projected through it.
  Ref<Camera> myCamera;
  Ref<Canvas> myCanvas;
  Ref<HandInfinity> handInfinity;
  Ref<HandHoriz> handHoriz;
  Ref<HandJoystick> handJoystick;
  Ref<HandJoystick2> handJoystick2;
  Ref<HandFollow> handFollow;
  Ref<HandPingPong> handPingPong;
  Ref<HandSwipe> handSwipe;
  Ref<HandSlider> handSlider;
  Ref<HandClick> handClick;
  // Each pooled hand is in exactly one of these two lists. The active one runs from the oldest tap
  // to the newest, which the reuse of hands relies on.
  std::vector<Ref<HandAnimation>> handAnimS_store;
  std::vector<Ref<HandAnimation>> handAnimS_activ;
};

// On the hands' layer: brings it back to the top whenever another is pushed over it.
class HandCanvas : public AbstractBehaviour, public IOnStateResignTopmost {
 public:
  void OnEnable() override { Observe(sceneState->OnResignTopmost); }
  void Do(On<IOnStateResignTopmost>) override {
    // The check keeps a layer that is not visible from being raised.
    if (sceneState->IsVisible()) sceneStateManager->GoTop(*sceneState);
  }

 private:
  Inject<ISceneState> sceneState{this};
  Inject<ISceneStateManager> sceneStateManager{this};
};

}  // namespace Kernova
