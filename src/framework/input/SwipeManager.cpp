/*
 * Collects the finger's positions frame by frame and reports a swipe vector when enough distance
 * was covered. One detector looks back from the release over a short stretch of time; the other
 * also checks during the movement. Both turn their shares of the screen height into pixels once,
 * at the start.
 */
#include "framework/input/SwipeManager.h"

#include <ranges>

#include "engine/runtime/Runtime.h"
#include "framework/utilities/Matt.h"

namespace Kernova {

void AbstractSwipeManager::OnEnable() {
  Observe(touchManager->OnTouchCurrent);
  Observe(touchManager->OnTouchEnd);
}

bool AbstractSwipeManager::ReportIfLongEnough(Vec2 vectorSwipe, float leastPixels) {
  if (Length(vectorSwipe) < leastPixels) return false;
  OnSwipe.Notify(vectorSwipe);
  return true;
}

void SwipeManager::OnStart() {
  Swipe_pixel = SwipeHeight_coefficient * ScreenSize().y;
  // Height share divided by speed gives seconds: 0.15 / 0.63 is about 0.24 s.
  TIME_EGO = SwipeHeight_coefficient / KOF_SWIPE;
}

// Here a sample's time is the length of its frame; the fast detector stores the time since the
// touch began.
void SwipeManager::Do(On<IOnTouchCurrent>, Vec2 posPixel) { samples.push_back({posPixel, DeltaTime()}); }

void SwipeManager::Do(On<IOnTouchEnd>, Vec2 posPixel) {
  if (samples.size() >= 2) {
    float measured = DeltaTime();
    Vec2 start;
    // Walks back from the newest sample, adding up frame times until TIME_EGO is reached. A
    // shorter touch ends at its first sample.
    for (const Sample& sample : samples | std::views::reverse) {
      start = sample.point;
      if ((measured += sample.time) >= TIME_EGO) break;
    }
    ReportIfLongEnough(posPixel - start, Matt::Get_Y2(0, measured, TIME_EGO, 0, 1) * Swipe_pixel);
  }
  // Done even when nothing was reported, since this class does not listen to the begin and would
  // mix two touches.
  samples.clear();
}

void SwipeFastManager::OnEnable() {
  AbstractSwipeManager::OnEnable();
  Observe(touchManager->OnTouchBegin);
}

void SwipeFastManager::OnStart() {
  Swipe_pixel = SwipeHeight_coefficient * ScreenSize().y;
  TouchEnd_Swipe_pixel = TouchEnd_SwipeHeight_coefficient * ScreenSize().y;
}

void SwipeFastManager::Do(On<IOnTouchBegin>, Vec2, bool) {
  samples.clear();
  timeTouch = 0;
}

void SwipeFastManager::Do(On<IOnTouchCurrent>, Vec2 posPixel) {
  timeTouch += DeltaTime();
  samples.push_back({posPixel, timeTouch});
  // No moving swipe can be reported before the touch is KOF_time old.
  if (timeTouch < KOF_time) return;
  for (const Sample& sample : samples | std::views::reverse | std::views::drop(1)) {
    // Skips samples that are too recent: at 0.5 s with a KOF_time of 0.2, those taken after 0.3 s.
    if (sample.time > timeTouch - KOF_time) continue;
    if (!ReportIfLongEnough(posPixel - sample.point, Swipe_pixel)) return;
  }
}

void SwipeFastManager::Do(On<IOnTouchEnd>, Vec2 posPixel) {
  constexpr float kLongestFlick = 1;
  // A flick is measured from the first held frame to the release. On a screen 1920 pixels high it
  // needs only 15.36 pixels, but the touch must be shorter than a second.
  if (timeTouch < kLongestFlick && samples.size() >= 2) {
    ReportIfLongEnough(posPixel - samples.front().point, TouchEnd_Swipe_pixel);
  }
}

}  // namespace Kernova
