/*
 * Converts hue, saturation and value to a colour, and a colour to four bytes.
 */
#include "engine/math/Color.h"

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float offset) {
    // At hue 0 red gets sector 5, and min(5, -1) clamps to 0, which leaves it the full value.
    const float sector = Repeat(offset + hue * 6, 6);
    return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

std::uint32_t Color::Packed() const {
  // Adding a half rounds to nearest, so 0.5 becomes 128.
  const auto byte = [](float channel) { return static_cast<std::uint32_t>(Clamp01(channel) * 255 + 0.5f); };
  return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace engine
