/*
 * Derives the In, Out and InOut curves of a family from its single ease-in formula: Out mirrors
 * it, and InOut joins a half-size copy of each at the midpoint.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace engine {
namespace {

// In the order of Ease, where each family has its In, Out and InOut.
enum Family { kSine, kQuad, kCubic, kQuart, kQuint, kBack, kElastic, kBounce };
enum Side { kIn, kOut, kInOut, kSideCount };

float BounceOut(float t) {
  const auto arc = [t](float peak, float height) { return 7.5625f * (t - peak) * (t - peak) + height; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

float EasedIn(Family family, float t) {
  constexpr float kOvershoot = 1.70158f;
  constexpr float kElasticPeriod = 0.3f;
  switch (family) {
    case kSine: return 1 - std::cos(t * kPi / 2);
    case kQuad: return t * t;
    case kCubic: return t * t * t;
    case kQuart: return t * t * t * t;
    case kQuint: return t * t * t * t * t;
    case kBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case kElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case kBounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends skip the formulas, since elastic gives about -0.0005 at 0, not 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // InOutQuad stands 5 after InSine: 5 / 3 is family 1, kQuad, and 5 % 3 is side 2, kInOut, so
  // both enums must keep their order.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / kSideCount);
  switch (index % kSideCount) {
    case kIn: return EasedIn(family, t);
    case kOut: return 1 - EasedIn(family, 1 - t);
    // InOutQuad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
    default: return t < 0.5f ? EasedIn(family, 2 * t) / 2 : 1 - EasedIn(family, 2 - 2 * t) / 2;
  }
}

}  // namespace engine
