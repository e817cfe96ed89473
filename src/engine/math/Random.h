// A small seeded generator (SplitMix64) that gives the same numbers on every machine. The runtime
// owns the one that the rules draw from; effects keep their own, so that they never shift a match.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  // From min up to but excluding max; min when they are equal. Throws when max is below min.
  int Int(int min, int max);

  // Between the two bounds, both included, in either order.
  float Float(float from = 0, float to = 1);

 private:
  std::uint64_t state_;
};

}  // namespace engine
