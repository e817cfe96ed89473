/*
 * Turns the runtime's generator into the kinds of chance the rules need. The two-argument Int and
 * Float alone reach it, and the other draws are built on them. They share one generator, so
 * changing the number or order of draws in a method shifts later results under the same seed.
 */
#include "framework/utilities/Rand.h"

#include "engine/runtime/Runtime.h"
#include "framework/utilities/Matt.h"

namespace Kernova {
namespace {

// Draws from the surrounding square until the point falls in the disc, which keeps about 79 in
// 100. The centre is refused because Quaternion divides by the squared length.
Vec2 PointInUnitDisc() {
  for (;;) {
    const Vec2 point{Rand::Float(-1, 1), Rand::Float(-1, 1)};
    if (LengthSquared(point) <= 1 && LengthSquared(point) > 0) return point;
  }
}

// Whether a draw below `count` (0 for a count of 0) can miss every excluded value.
bool HasValueOutside(int count, std::span<const int> without) {
  const int values = std::max(count, 1);
  // Fewer exclusions than values must leave one free. A longer list can still do so through
  // duplicates or values out of range: count 3 with {0, 0, 5} leaves 1 and 2.
  if (count < 0 || std::ssize(without) < values) return true;
  std::vector<bool> isExcluded(static_cast<std::size_t>(values));
  for (const int value : without) {
    if (value >= 0 && value < values) isExcluded[static_cast<std::size_t>(value)] = true;
  }
  return std::ranges::find(isExcluded, false) != isExcluded.end();
}

}  // namespace

int Rand::Int(int count) { return Int(0, count); }
int Rand::Int(int begin, int count) { return TheRuntime().random().Int(begin, count); }

int Rand::Int_without(int count, int without) { return Int_without(count, std::array{without}); }

int Rand::Int_without(int count, int without1, int without2) {
  return Int_without(count, std::array{without1, without2});
}

int Rand::Int_without(int count, std::span<const int> without) {
  if (!HasValueOutside(count, without))
    throw InvalidOperationError("every whole number below " + KeyText(count) + " is excluded");
  for (;;) {
    const int value = Int(count);
    if (std::ranges::find(without, value) == without.end()) return value;
  }
}

bool Rand::Bool(int truePercentage) { return Int(1, 101) <= truePercentage; }
// The draw is 0 to 99, so 0.f still passes once in 100. The argument's type matters: 25 passes on
// 25 draws, 25.f on 26.
bool Rand::Bool(float truePercentage) { return static_cast<float>(Int(0, 100)) <= truePercentage; }
bool Rand::Bool01(float truePercentage01) { return Float(1) <= truePercentage01; }

char16_t Rand::Char() { return static_cast<char16_t>(Int(u'А', u'Я' + 1)); }

int Rand::uniqueInt(std::vector<bool>& arrBool, int iFor) {
  const int count = static_cast<int>(arrBool.size());
  int index = Int(count);
  // The first draw counts as a try: an iFor of 3 allows three draws, and 0 still makes one.
  for (int tries = 1; At(arrBool, index) && tries < iFor; ++tries) index = Int(count);
  arrBool[index] = true;
  return index;
}

float Rand::Float(float count) { return Float(0, count); }
float Rand::Float(float begin, float count) { return TheRuntime().random().Float(begin, count); }

Color Rand::Color() { return {Float(1), Float(1), Float(1), 1}; }
Color Rand::ColorHSV() { return engine::Color::FromHsv(Float(1), 1, 1); }

Quat Rand::Quaternion() {
  const Vec2 xy = PointInUnitDisc();
  const Vec2 uv = PointInUnitDisc();
  // Scales uv so that the four squares sum to 1: if xy has a squared length of 0.36, zw gets 0.64.
  const Vec2 zw = uv * std::sqrt((1 - LengthSquared(xy)) / LengthSquared(uv));
  return {zw.y, xy.x, xy.y, zw.x};
}

Vec2 Rand::Vector2Rounnd(float distance) { return Vector2Rounnd(0, distance); }

Vec2 Rand::Vector2Rounnd(float distanceMin, float distanceMax) {
  const float radius = Float(distanceMin, distanceMax);
  return Matt::Get_posOnCirkl(radius, Float(360));
}

Vec3 Rand::Vector3Cube(float reach) {
  return {Float(-reach, reach), Float(-reach, reach), Float(-reach, reach)};
}

Vec3 Rand::Vector3Rounnd_y0(float distance) {
  const Vec2 point = Vector2Rounnd(distance);
  return {point.x, 0, point.y};
}

}  // namespace Kernova
