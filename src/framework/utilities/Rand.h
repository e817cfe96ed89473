// The one source of chance in the rules. It draws from the runtime's generator, so a run is repeated
// by its seed. Whole-number ranges exclude their upper bound; float ranges include both.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/NamedEnum.h"
#include "engine/math/Color.h"
#include "framework/Namespaces.h"

namespace Kernova {

class Rand {
 public:
  static int Int(int count);
  // `count` is the upper bound, not a number of values.
  static int Int(int begin, int count);

  // An InvalidOperationError when no value is left free, which would draw for ever.
  static int Int_without(int count, int without);
  static int Int_without(int count, int without1, int without2);
  static int Int_without(int count, std::span<const int> without);

  // True p times in 100.
  static bool Bool(int truePercentage);
  // True p + 1 times in 100. The odds of the rules are tuned to that.
  static bool Bool(float truePercentage);
  static bool Bool01(float truePercentage01);

  // A capital Cyrillic letter.
  static char16_t Char();

  // Marks and returns an index that was not marked, or the last one tried.
  static int uniqueInt(std::vector<bool>& arrBool, int iFor);

  static auto List(const std::ranges::random_access_range auto& arr) {
    return At(arr, Int(static_cast<int>(std::size(arr))));
  }
  static auto Arr(const std::ranges::random_access_range auto& arr) { return List(arr); }

  // Any value but the one of the lowest code, such as `not`.
  template <class T>
  static T Enum_Without_0() {
    const auto& values = kValuesByCode<T>;
    return At(values, Int(1, static_cast<int>(values.size())));
  }

  template <class T>
  static T Enum_Without(const std::vector<T>& without) {
    constexpr int kMostDraws = 1000;
    const auto& values = kValuesByCode<T>;
    T value = List(values);
    for (int draws = 1; draws < kMostDraws && std::ranges::count(without, value); ++draws)
      value = List(values);
    return value;
  }

  static float Float(float count);
  static float Float(float begin, float count);

  static engine::Color Color();
  static engine::Color ColorHSV();
  static Quat Quaternion();

  // The radius is uniform, not the area: points gather towards the centre.
  static Vec2 Vector2Rounnd(float distance);
  static Vec2 Vector2Rounnd(float distanceMin, float distanceMax);
  static Vec3 Vector3Rounnd_y0(float distance);
  // Each of x, y and z from -reach to reach.
  static Vec3 Vector3Cube(float reach);

 private:
  // Whatever the order of declaration, ascending by code taken as unsigned.
  template <class T>
  static constexpr auto kValuesByCode = [] {
    auto values = kEnumValues<T>;
    std::ranges::sort(values, {}, [](T value) { return static_cast<std::uint32_t>(value); });
    return values;
  }();
};

}  // namespace Kernova
