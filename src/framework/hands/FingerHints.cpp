/*
 * Turns finger events into the position and visibility of three hints. The follow hand waits
 * through the start of a touch and appears once the finger has moved or has stayed down longer
 * than a tap; a short, still touch asks the service for a tap hand on release instead. The
 * joystick hints go to the touch point, move their knob by the offsets they are sent, and are
 * parked on release.
 */
#include "framework/hands/FingerHints.h"

#include "engine/runtime/Runtime.h"

namespace Kernova {
namespace {

constexpr float kLongestTap = 0.3f;

}  // namespace

void HandFollow::HideFollow() {
  // Switches the shared hand off only if the follow was working, so hiding an idle follow leaves
  // another hint's hand alone.
  if (std::exchange(isWork, false)) ShowHand(false);
}

void HandFollow::OnEnable() {
  Observe(touchManager->OnTouchBegin);
  Observe(touchManager->OnTouchCurrent);
  Observe(touchManager->OnTouchEnd);
}

void HandFollow::Do(On<IOnTouchBegin>, Vec2 posPixel, bool) {
  if (!isWork) return;
  FIRST_screenPoint = posPixel;
  FIRST_dateTime = UtcTicks();
  isView_screenPoint = false;
}

void HandFollow::Do(On<IOnTouchCurrent>, Vec2 posPixel) {
  if (!isWork) return;
  // A still finger shows nothing at 0.2 s and brings up the hand at 0.31 s. Once the hand is up
  // this is false, so a finger still at its first point causes no further updates.
  const bool isHeldLong = !isView_screenPoint && SecondsSince(FIRST_dateTime) > kLongestTap;
  if (!isHeldLong && !HasMoved(posPixel)) return;
  ShowHand(true);
  handManager->HandStatic().SetAnchoredPosition(handManager->ToCanvas(posPixel));
}

void HandFollow::Do(On<IOnTouchEnd>, Vec2 posPixel) {
  if (!isWork) return;
  ShowHand(false);
  // Both tests use the values stored at the begin. The true makes the tap hand go back to the pool
  // when its clip ends.
  if (!HasMoved(posPixel) && SecondsSince(FIRST_dateTime) < kLongestTap)
    handManager->TabPixel(posPixel, true);
}

bool HandFollow::HasMoved(Vec2 posPixel) const { return !Coincide(posPixel, FIRST_screenPoint); }

void HandFollow::ShowHand(bool isShown) {
  handManager->HandStatic().node().SetActive(isView_screenPoint = isShown);
}

void JoystickHint::Show() {
  // A repeated call must not park a joystick that is in use during a touch.
  if (IsShow()) return;
  Park();
  SetShown(true);
}

void JoystickHint::OnEnable() {
  Observe(touchManager->OnTouchBegin);
  Observe(touchManager->OnTouchEnd);
}

void JoystickHint::Park() { node().Get<UiRect>().SetAnchoredPosition({-1000, -1000}); }

void JoystickHint::Place(Vec2 posPixel, Vec2 knob) {
  auto& rect = node().Get<UiRect>();
  // Turns pixels into canvas units: at a scale factor of 2, pixel 540 becomes 270.
  rect.SetAnchoredPosition(posPixel / rect.ScaleFactor());
  RT_Circl->SetAnchoredPosition(knob);
}

void HandJoystick::OnEnable() {
  JoystickHint::OnEnable();
  Observe(touchManager->OnTouchJoystick);
}

void HandJoystick::Do(On<IOnTouchJoystick>, Vec2 offsetJoystick) {
  constexpr float kKnobTravel = 75;
  // The offset is at most 1 long, so the knob stays within 75 units of its centre; 0.5 moves it
  // 37.5.
  RT_Circl->SetAnchoredPosition(offsetJoystick * kKnobTravel);
}

void HandJoystick2::OnEnable() {
  JoystickHint::OnEnable();
  Observe(touchManager->OnTouchJoystick2);
}

void HandJoystick2::Do(On<IOnTouchEnd>, Vec2) {
  Park();
  // The touch service sends one more floating joystick event after the end. Without this flag that
  // event would bring the parked joystick back onto the screen.
  isTouch = false;
}

void HandJoystick2::Do(On<IOnTouchJoystick2>, Vec2 offsetJoystick, Vec2 centerJoystickPix) {
  if (isTouch) Place(centerJoystickPix, offsetJoystick * radiusCirclCanvas);
}

}  // namespace Kernova
