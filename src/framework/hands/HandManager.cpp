/*
 * Builds the pool of tap hands, finds the other hints, and decides when the overlay can go. A tap
 * hand moves from the store to the active list when it is handed out, and back when its clip ends
 * or everything is turned off. The overlay is hidden once no hint is shown or working and no tap
 * hand is active.
 */
#include "framework/hands/HandManager.h"

#include "engine/tween/Tweens.h"

namespace Kernova {

void HandManager::End_handAnimation(HandAnimation& handAnimation) {
  // A hand that is not in the active list is left out, so it cannot enter the store twice.
  if (std::erase(handAnimS_activ, &handAnimation) > 0) handAnimS_store.emplace_back(handAnimation);
}

void HandManager::TurnOff() {
  if (!IsOverlayOn()) return;
  for (const Ref<HandAnimation>& hand : std::exchange(handAnimS_activ, {})) {
    hand->TurnOff();
    handAnimS_store.push_back(hand);
  }
  HideInfinity();
  HideHoriz();
  HideFollow();
  PingPongEnd();
  SwipeEnd();
  SliderEnd();
  ClickEnd();
  // Needed even after the calls above: a joystick that is still shown keeps Try_TurnOff from
  // hiding the overlay.
  HideOverlay();
}

void HandManager::Try_TurnOff() {
  const bool isAnyShown =
      handInfinity->IsShow() || handHoriz->IsShow() || handJoystick->IsShow() || handJoystick2->IsShow();
  const bool isAnyWorking = handFollow->IsWork() || handPingPong->IsWork() || handSwipe->IsWork() ||
                            handSlider->IsWork() || handClick->IsWork();
  if (!isAnyShown && !isAnyWorking && handAnimS_activ.empty()) HideOverlay();
}

// With none free, the one that has played longest is used again.
HandAnimation& HandManager::GetNext_HandAnimation() {
  // New hands are appended, so index 0 is the oldest. Ending it refills the store, which the next
  // lines need; with a single hand, a second tap simply restarts it.
  if (handAnimS_store.empty()) End_handAnimation(*At(handAnimS_activ, 0));
  handAnimS_activ.push_back(handAnimS_store.back());
  handAnimS_store.pop_back();
  return *handAnimS_activ.back();
}

void HandManager::OnCreate() {
  AbstractOverlay::OnCreate();
  myCamera = Camera::Main();
  const auto find = [this]<class T>(Ref<T>& part) { part = node().GetBelow<T>(); };
  const auto findAll = [&](auto&... parts) { (find(parts), ...); };
  findAll(myCanvas, handInfinity, handHoriz, handJoystick, handJoystick2, handFollow, handPingPong, handSwipe,
          handSlider, handClick);
  for (int i = 0; i < countHandAnim; ++i) {
    handAnimS_store.emplace_back(Instantiate(pref_handAnimation, myCanvas->node()).Get<HandAnimation>());
  }
}

void HandManager::OnStart() {
  handStatic->node().SetActive(false);
  // The one second delay runs on unscaled time, so a changed time scale does not stretch it.
  if (isForVideo_ShowFollow)
    tween::DelayedCall(
        *this, 1, [this] { ShowFollow(); }, TimeBase::Unscaled);
}

}  // namespace Kernova
