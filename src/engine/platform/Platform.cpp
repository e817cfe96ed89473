/*
 * Turns the system clock into a count of ticks from the first day of year 1.
 */
#include "engine/platform/Platform.h"

#include <chrono>

namespace engine {

std::int64_t SystemUtcTicks() {
  using namespace std::chrono;
  using Ticks = duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
  constexpr sys_days kYearOne = year{1} / January / 1;
  // Cast before the subtraction: two thousand years in nanoseconds would overflow 64 bits.
  return (time_point_cast<Ticks>(system_clock::now()) - kYearOne).count();
}

}  // namespace engine
