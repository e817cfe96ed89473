// The one formatter of the game's texts: Format("{0}h {1:00}m", hours, minutes). Halves round away
// from zero.
//
//   {0}            a text, a whole number, or a float in its shortest form
//   {0:F} {0:F1}   fixed point with two, or the given number of, decimals
//   {0:00}         a picture of digits: 0 is always written and # only where it counts;
//   {0:#.##}       anything else in it stands as it is, as in {0:0 000}
//   {{ and }}      a brace
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, float, double, std::string_view> value;
};

// Throws OutOfRangeError for a placeholder without an argument, InvalidOperationError for a broken one.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

}  // namespace engine
