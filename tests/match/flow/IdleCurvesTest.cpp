/*
 * Pins the static price, income and number-text functions of ConfigManager to worked values, with
 * no match running.
 */
#include <gmock/gmock.h>

#include <limits>

#include "match/flow/ConfigManager.h"

namespace game {
namespace {

TEST(IdleCurves, FollowTheirFormulas) {
  EXPECT_EQ(ConfigManager::PriceMoney_BuyCar(0, 4, 0), 13);
  EXPECT_EQ(ConfigManager::PriceMoney_merge(0, 10, 81), 2 * 59049 * 11);
  // A price too large for 64 bits stops at the maximum instead of wrapping round.
  EXPECT_EQ(ConfigManager::PriceMoney_merge(0, 500, 0), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ConfigManager::Get_Money_oneTap__withBoost(0, 1), 1);
  EXPECT_EQ(ConfigManager::Boost_Get_PriceMoney(4), 81 * 3 * 3);
  EXPECT_EQ(ConfigManager::Speed_Get_PriceMoney(3), 81 * 3 * 3);
  EXPECT_EQ(ConfigManager::Get_partLevel(6), std::pair(2, 3));
  // The remainder is cut off, not rounded: 1234.567 thousand gives 1 234.
  EXPECT_EQ(ConfigManager::Get_string_GameNumber(1'234'567), "1 234 K");
  EXPECT_EQ(ConfigManager::Get_string_GameNumber(2'000'000'000), "2000 M");
  // The argument's type picks the overload, and only the 64-bit one groups the digits of millions.
  EXPECT_EQ(ConfigManager::Get_string_GameNumber(std::int64_t{2'000'000'000}), "2 000 M");
}

}  // namespace
}  // namespace game
