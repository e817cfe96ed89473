// ConfigManager's price and income curves for an idle mode: pure functions of plain numbers.
#include <cmath>
#include <limits>

#include "engine/base/Format.h"
#include "framework/utilities/Matt.h"
#include "match/flow/ConfigManager.h"

namespace game {
namespace {

// Below the first step the curves stay at 1.
double PowerOf3(int exponent) { return std::pow(3.0, std::max(exponent, 0)); }
double ExactPowerOf3(int exponent) { return std::pow(3.0, exponent); }

std::int64_t Whole(double value) {
  using Limits = std::numeric_limits<std::int64_t>;
  // The limit as a double is 2^63, one above the largest integer, so values from there up must be
  // caught before the cast. The negated test also sends NaN to the maximum.
  if (!(value < static_cast<double>(Limits::max()))) return Limits::max();
  return static_cast<std::int64_t>(std::max(value, static_cast<double>(Limits::min())));
}

// The callers' divisors sit just beside a whole number to move the edge: 3 / 2.999 floors to 1,
// while 3 / 3.0001 floors to 0.
int FlooredShare(int value, double divisor) { return static_cast<int>(std::floor(value / divisor)); }

}  // namespace

int ConfigManager::PriceKey_newLevel(int nLevelNow) {
  if (nLevelNow == 1 || nLevelNow == 2) return 13;
  return nLevelNow == 3 ? 27 : 81;
}

int ConfigManager::Get_minLVL_fromNLevel(int level) { return level < 5 ? 1 : std::min(level - 3, 11); }

std::int64_t ConfigManager::PriceMoney_BuyCar(int, int nlevel, int countKey) {
  if (nlevel <= 3 && nlevel >= 1) return Whole(PowerOf3(nlevel - 1));
  // Keys move the price from one power of 3 towards the next and count up to 81. Level 13 without
  // keys gives 531,441 * 15.5, cut to 8,237,335.
  const double from = PowerOf3(nlevel - 1), to = PowerOf3(nlevel);
  double price = from + (to - from) * std::min(countKey / 81.0, 1.0);
  if (nlevel >= 4) price *= (3.0 * nlevel - 10) * 0.5 + 1;
  if (nlevel <= 12) price *= Matt::Get_Y2<double>(4, nlevel, 10, 0.25, 1);
  return Whole(price);
}

std::int64_t ConfigManager::PriceMoney_merge(int numberBuyPhone, int nlevel, int countKey) {
  // Doubling as a double lets Whole cap a price that would overflow the integer.
  return Whole(2.0 * static_cast<double>(PriceMoney_BuyCar(numberBuyPhone, nlevel, countKey)));
}

std::int64_t ConfigManager::Get_Money_oneTap__withoutBoost(int lvlCar) { return Whole(PowerOf3(lvlCar - 1)); }

std::int64_t ConfigManager::Get_Money_oneTap__withBoost(int lvlCar, int boostLevel) {
  return Whole(std::ceil(ExactPowerOf3(lvlCar - 1) * Boost_GetMultiplier(boostLevel)));
}

std::int64_t ConfigManager::Boost_Get_PriceMoney(int Boost_level) {
  constexpr std::array kFirstPrices{50, 120, 210};
  if (Boost_level >= 0 && Boost_level < std::ssize(kFirstPrices)) return kFirstPrices[Boost_level];
  // The power triples every three levels, with factors 2, 3 and 4 in between: before the
  // multiplier, level 3 costs 81 * 2 = 162, level 5 costs 324 and level 6 costs 486.
  return Whole(ExactPowerOf3(FlooredShare(Boost_level, 2.999) + 3) * (Boost_level % 3 + 2) *
               Boost_GetMultiplier(Boost_level));
}

std::int64_t ConfigManager::Speed_Get_PriceMoney(int Speed_level) {
  if (Speed_level == 0 || Speed_level == 1) return Speed_level == 0 ? 50 : 120;
  // Two speed levels span three boost levels, so speed 2 costs what boost 3 does, 162 times the
  // multiplier of 3.
  return Whole(ExactPowerOf3(FlooredShare(Speed_level, 1.999) + 3) * (Speed_level % 2 + 2) *
               Boost_GetMultiplier(TruncateToInt(1.5 * Speed_level)));
}

std::pair<int, int> ConfigManager::Get_partLevel(int nLevelGame) {
  // Level 3 closes the first part as {1, 3} and level 4 opens the next as {2, 1}.
  const int chaptersDone = FlooredShare(nLevelGame, 3.0001);
  return {chaptersDone + 1, nLevelGame - 3 * chaptersDone};
}

std::string ConfigManager::Get_string_GameNumber(std::int64_t intPrice_long) {
  struct Form {
    std::int64_t below, unit;
    const char* pattern;
  };
  // The first row whose bound exceeds the value wins, so the bounds must ascend. 1,234,567 falls
  // in the fourth row and is cut to 1234 thousands.
  constexpr Form kForms[] = {{999, 1, "{0}"},
                             {9'999, 1, "{0:0 000}"},
                             {999'999, 1'000, "{0} K"},
                             {9'999'999, 1'000, "{0:0 000} K"},
                             {999'999'999, 1'000'000, "{0} M"},
                             {9'999'999'999, 1'000'000, "{0:0 000} M"},
                             {999'999'999'999, 1'000'000'000, "{0} T"}};
  for (const Form& form : kForms) {
    if (intPrice_long < form.below) return Format(form.pattern, intPrice_long / form.unit);
  }
  return Format("{0:0 000} T", intPrice_long / 1'000'000'000);
}

std::string ConfigManager::Get_string_GameNumber(int intPrice_long) {
  if (intPrice_long >= 9'999'999) return Format("{0} M", intPrice_long / 1'000'000);
  // The conversion picks the 64-bit overload; without it this would call itself without end.
  return Get_string_GameNumber(std::int64_t{intPrice_long});
}

}  // namespace game
