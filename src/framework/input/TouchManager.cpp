/*
 * Polls the input once a frame and turns it into begin, hold and end events, plus clicks, movement
 * segments along each axis and two joysticks. A hold compares the finger with its last position
 * for the segments, and with a stored centre for each joystick. The end closes the open segments
 * and sends both joysticks back to zero.
 */
#include "framework/input/TouchManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/UiQueries.h"
#include "framework/utilities/Matt.h"

namespace Kernova {

// Feeds one axis with this frame's step and returns whether it moved. Steps of 5, 3 and -2 give a
// forward begin, two moves, an end, a backward begin and one more move.
template <class IOnBegin, class IOnEnd>
template <class OnMove>
bool TouchManager::Segment<IOnBegin, IOnEnd>::Follow(float step, float pauseMaxTime, const OnMove& onMove) {
  constexpr float kStill = 0.0001f;
  if (Matt::Identical_float(step, 0, kStill)) {
    // A short rest keeps the segment open; pauses add up until a move resets them.
    if (isOpen && (pauseTime += DeltaTime()) >= pauseMaxTime) Close();
    return false;
  }
  if (!isOpen || isForward != (step > 0)) {
    if (isOpen) onEnd.Notify();
    isForward = step > 0;
    onBegin.Notify(isForward);
    isOpen = true;
  }
  onMove();
  pauseTime = 0;
  return true;
}

template <class IOnBegin, class IOnEnd>
void TouchManager::Segment<IOnBegin, IOnEnd>::Close() {
  if (!isOpen) return;
  onEnd.Notify();
  isOpen = false;
}

void TouchManager::Joystick2_reset() {
  if (IsTouchNow) centPos_joystick2 = Get_mousePosition();
  // Sent without a touch too, with the last known centre.
  OnTouchJoystick2.Notify(Vec2(), centPos_joystick2);
}

Vec2 TouchManager::Get_mousePosition() const { return TheRuntime().input().Position(); }

void TouchManager::OnStart() {
  const Vec2 screen = ScreenSize();
  coefficient__OnePixel_w = 1 / screen.x;
  coefficient__OnePixel_h = 1 / screen.y;
  joystickWidth_pixel = joystickWidth_coefficient * screen.x;
  joystick2_pixel = joystickHeight2_coefficient * screen.y;
  click_pixel = click_coefficient * screen.y;
}

void TouchManager::OnFrame() {
  const Input& input = TheRuntime().input();
  // One branch runs per frame, so the frame of the press sends no hold.
  if (input.WasPressed()) {
    Begin(input.Position());
  } else if (input.IsHeld()) {
    Hold(input.Position());
  } else if (input.WasReleased()) {
    End(input.Position());
  }
}

void TouchManager::Begin(Vec2 posPixel) {
  // Listeners run before the fields below are set, so these still hold the previous touch's values
  // at that moment.
  OnTouchBegin.Notify(posPixel, IsPointerOverUi());
  lastPos = startPos = centPos_joystick2 = posPixel;
  startDateTime = UtcTicks();
  IsTouchNow = true;
}

void TouchManager::Hold(Vec2 pos) {
  OnTouchCurrent.Notify(pos);
  const Vec2 step = pos - lastPos;
  const bool movedX = horizontal.Follow(step.x, pauseMaxTime, [&] {
    // The same step as two shares: 54 pixels on a 1080 by 1920 screen give 0.05 of the width and
    // 0.028 of the height.
    OnTouchCurrentHorizontal.Notify(step.x * coefficient__OnePixel_w, step.x * coefficient__OnePixel_h);
  });
  const bool movedY = vertical.Follow(
      step.y, pauseMaxTime, [&] { OnTouchCurrentVertical.Notify(step.y * coefficient__OnePixel_h); });
  // A resting finger sends no joystick events, so listeners must keep the last offset.
  if (movedX || movedY) MoveJoysticks(pos);
  OnTouchCurrentEndUpdate.Notify(pos);
  // Must come last, because the step above is measured from the previous frame's position.
  lastPos = pos;
}

void TouchManager::MoveJoysticks(Vec2 pos) {
  const Vec2 offset = (pos - startPos) / joystickWidth_pixel;
  OnTouchJoystick.Notify(Length(offset) > 1 ? Normalized(offset) : offset);

  Vec2 offset2 = (pos - centPos_joystick2) / joystick2_pixel;
  if (Length(offset2) > 1) {
    offset2 = Normalized(offset2);
    // Pulls the centre along so that the finger stays on the rim: with a radius of 100 and the
    // centre at 0, a finger at 150 moves the centre to 50.
    centPos_joystick2 = pos - offset2 * joystick2_pixel;
  }
  OnTouchJoystick2.Notify(offset2, centPos_joystick2);
}

void TouchManager::End(Vec2 posPixel) {
  // Only the two end points count, so a finger that wandered off and came back still clicks. The
  // click is sent before the end.
  if (Matt::Identical_vektor(posPixel, startPos, click_pixel)) {
    OnTouchClick.Notify(posPixel, SecondsSince(startDateTime));
  }
  OnTouchEnd.Notify(posPixel);
  horizontal.Close();
  vertical.Close();
  OnTouchJoystick.Notify(Vec2());
  // Keeps the centre where it was; only the offset goes to zero.
  OnTouchJoystick2.Notify(Vec2(), centPos_joystick2);
  IsTouchNow = false;
}

}  // namespace Kernova
