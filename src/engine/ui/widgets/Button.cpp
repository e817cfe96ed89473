/*
 * Passes on clicks and changes the Surroundings to show a button as disabled or sunken. SetPressed
 * keeps the state and the time of release; Depth turns them into an amount from 0 to 1, by which
 * Influence shrinks, lowers and darkens.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// In the button's own units, so that a wide row sinks no further than a small key.
constexpr float kSinkDrop = 2, kSinkInset = 2.5f;
constexpr float kPressedShade = 0.86f, kDisabledShade = 0.8f;
constexpr double kRiseTime = 0.1;

double Now() { return TheRuntime().clock().Time(TimeBase::Unscaled); }

}  // namespace

void Button::OnPointerClick(const PointerEvent&) {
  if (Answers()) onClick.Notify();
}

void Button::Influence(Surroundings& surroundings) const {
  if (!interactable && greysWhenDisabled) {
    surroundings.greyness = 1;
    surroundings.tint = surroundings.tint.Shaded(kDisabledShade);
  }
  const float depth = Depth();
  if (depth == 0) return;

  const Rect area = AreaOf(node());
  const Placement plane = Placement::Of(node().LocalToWorld());
  // With a larger extent of 50 the full scale is 1 - 2.5 / 50 = 0.95. The lower bound of 10 keeps
  // a tiny button at 0.75 or more.
  const float reach = std::max({area.Extents().x, area.Extents().y, 4 * kSinkInset});
  const float scale = 1 - depth * kSinkInset / reach;
  // The scale works from the screen's origin, so the first term brings the centre back: at 200 and
  // 0.95, 190 + 10.
  const Vec2 shift = plane.ToScreen(area.Center()) * (1 - scale) - plane.up * (kSinkDrop * depth);
  surroundings.nudge = surroundings.nudge * Placement{{scale, 0}, {0, scale}, shift};
  surroundings.tint = surroundings.tint.Shaded(Lerp(1.f, kPressedShade, depth));
}

void Button::SetPressed(bool isPressed) {
  // Only a real release sets the time, so repeated calls with false do not restart the rise.
  if (isPressed_ && !isPressed) releaseTime_ = Now();
  isPressed_ = isPressed;
}

float Button::Depth() const {
  if (isPressed_) return 1;
  // Half way through the rise, at 0.05 seconds, the depth is 0.5. A button never released has no
  // time and stays at 0.
  return releaseTime_ ? Clamp01(static_cast<float>(1 - (Now() - *releaseTime_) / kRiseTime)) : 0;
}

}  // namespace engine
