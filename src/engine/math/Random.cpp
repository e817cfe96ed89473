/*
 * Draws bounded numbers from the high bits of Next.
 */
#include "engine/math/Random.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/Errors.h"

namespace engine {

int Random::Int(int min, int max) {
  if (max < min) throw OutOfRangeError(fmt::format("no whole number lies from {} up to {}", min, max));
  // Widened first, because max - min can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // Scales 32 random bits to the count: a draw halfway up with a count of 6 adds 3.
  return static_cast<int>(min + static_cast<std::int64_t>((Next() >> 32) * count >> 32));
}

float Random::Float(float from, float to) {
  constexpr int kBits = 24;
  // A float holds 24 bits exactly, so the largest draw gives exactly 1.
  constexpr float kLargest = (1 << kBits) - 1;
  return std::lerp(from, to, static_cast<float>(Next() >> (64 - kBits)) / kLargest);
}

}  // namespace engine
