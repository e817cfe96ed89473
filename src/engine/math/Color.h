// A colour as four floats from 0 to 1, in the screen's own (sRGB) space, alpha not premultiplied.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Color::Hex(0x2F80ED)
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  static Color FromHsv(float hue, float saturation, float value);
  static constexpr Color FromVec(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

  constexpr Vec4 ToVec() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Brighter above 1, darker below; alpha stays.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  // Red in the lowest byte, as a vertex or a pixel holds it.
  std::uint32_t Packed() const;

  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color Lerp(const Color& from, const Color& to, float t) {
  return Color::FromVec(Lerp(from.ToVec(), to.ToVec(), t));
}

}  // namespace engine
