/*
 * Compares, turns and intersects vectors, keeps time marks in the preferences and writes Roman
 * numerals. Angles are in degrees. Swapping x and y turns an angle measured from the right into
 * one measured from up, and lets the horizontal crossing reuse the vertical one.
 */
#include "framework/utilities/Matt.h"

#include <charconv>
#include <limits>

#include "engine/runtime/Runtime.h"

namespace Kernova::Matt {
namespace {

// The order must stay descending, with the subtractive pairs in their places, since ConvertToRoman
// takes the largest value that fits: 1994 gives M, CM, XC, IV.
constexpr std::pair<int, std::string_view> romanNumerals[] = {
    {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
    {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};

Vec2 Swapped(Vec2 v) { return {v.y, v.x}; }

}  // namespace

bool Identical_vektor(Vec2 v1, Vec2 v2, float p) {
  return Identical_float(v1.x, v2.x, p) && Identical_float(v1.y, v2.y, p);
}

bool Identical_vektor(Vec3 v1, Vec3 v2, float p) {
  return Identical_vektor(Vec2(v1), Vec2(v2), p) && Identical_float(v1.z, v2.z, p);
}

bool Identical_color(Color c1, Color c2, float p) {
  return Identical_vektor(Vec3(c1.ToVec()), Vec3(c2.ToVec()), p);
}

Vec2 Get_posOnCirkl(float distance, float angle) {
  return Vec2(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)) * distance;
}

Vec3 Get_posOnCirkl_y0(float distance, float angle) {
  const Vec2 point = Get_posOnCirkl(distance, angle);
  return {point.x, 0, point.y};
}

float Get_cornerFromVektor_right0(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }
// The swap puts 0 at up and makes angles grow clockwise: (1, 0) gives 90.
float Get_cornerFromVektor_up0(Vec2 v) { return Get_cornerFromVektor_right0(Swapped(v)); }
float Get_cornerFromVektor_bottom0(Vec2 v) { return Get_cornerFromVektor_up0(-v); }
Vec2 Get_vectorFromCorner_up0(float angle) { return Swapped(Get_posOnCirkl(1, angle)); }

Vec2 Get_newVector(Vec2 oldVektor, float eulerAngles) {
  // The length is not kept: (0, 5) turned by 90 becomes (1, 0).
  return Get_vectorFromCorner_up0(Get_cornerFromVektor_up0(oldVektor) + eulerAngles);
}

bool CrossVector2_XX(float XX, Vec2 p3, Vec2 p4, Vec2& pointX) {
  pointX = {};
  // p3 must lie left of p4, and the end points don't count as crossed. The strict test also keeps
  // the divisor below from being zero.
  if (!(p3.x < XX && XX < p4.x)) return false;
  const float slope = (p3.y - p4.y) / (p3.x - p4.x);
  // For XX = 2 between (1, 1) and (3, 5) the slope is 2 and the intercept -1, which gives (2, 3).
  pointX = {XX, slope * XX + (p3.y - p3.x * slope)};
  return true;
}

bool CrossVector2_YY(float YY, Vec2 p3, Vec2 p4, Vec2& pointX) {
  const bool crosses = CrossVector2_XX(YY, Swapped(p3), Swapped(p4), pointX);
  pointX = Swapped(pointX);
  return crosses;
}

void SetNow_MetkaTime(const std::string& nameMetkaTime) {
  TheRuntime().preferences().Set(nameMetkaTime, std::to_string(UtcTicks()));
}

int GetSecond_MetkaTime(const std::string& nameMetkaTime) {
  const Preferences& preferences = TheRuntime().preferences();
  // A mark never set counts as the longest possible time ago.
  if (!preferences.Has(nameMetkaTime)) return std::numeric_limits<int>::max();
  const auto text = preferences.Get<std::string>(nameMetkaTime, "");
  std::int64_t mark = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), mark);
  // The number must fill the whole text, so digits with something after them are refused too.
  if (failure != std::errc{} || end != text.data() + text.size()) {
    throw FormatError(KeyText(nameMetkaTime) + " holds no time mark");
  }
  return RoundToInt(static_cast<float>(static_cast<double>(UtcTicks() - mark) / kTicksPerSecond));
}

std::string ConvertToRoman(int number) {
  if (number < 1 || number > 3999) throw OutOfRangeError("number: Введите число от 1 до 3999.");
  std::string roman;
  for (const auto& [value, numeral] : romanNumerals) {
    for (; number >= value; number -= value) roman += numeral;
  }
  return roman;
}

}  // namespace Kernova::Matt
