// What laws hand out when they are adopted, the same for both sides.
#pragma once

namespace game {

inline constexpr int kLoanGold = 99;
inline constexpr int kOutsourcedRerolls = 9;
inline constexpr int kFertilityCards = 3;

}  // namespace game
