// Enumerations that know their enumerators, for tables, logs and random picks. NAMED_ENUM declares
// an ordinary 32-bit `enum class` at namespace scope and reads the list from its own text, so the
// names cannot drift from the values.
//
//   NAMED_ENUM(Side, not_ = 0, Left = 10, Right = 20);
//   NameOf(Side::Left) is "Left", NameOf(Side::not_) is "not", and fmt prints either by name.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// A value is a plain decimal number, or left out to count on from the one before.
#define NAMED_ENUM(Name, ...)                                                               \
  enum class Name : std::int32_t { __VA_ARGS__ };                                           \
  [[maybe_unused]] constexpr std::string_view EnumeratorText(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumeratorText(value); };

template <class E>
struct Enumerator {
  E value;
  std::string_view name;
};

namespace detail {

constexpr std::string_view Stripped(std::string_view text, std::string_view atEnd = " ") {
  text.remove_prefix(text.find_first_not_of(' '));
  return text.substr(0, text.find_last_not_of(atEnd) + 1);
}

consteval std::int32_t DecimalOf(std::string_view digits) {
  if (digits.starts_with('-')) return -DecimalOf(digits.substr(1));
  std::int32_t number = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') throw "the value of an enumerator must be a decimal number";
    number = number * 10 + (digit - '0');
  }
  return number;
}

template <class E>
consteval auto ParseEnumerators() {
  constexpr std::string_view kText = EnumeratorText(E{});
  std::array<Enumerator<E>, std::count(kText.begin(), kText.end(), ',') + 1> enumerators{};
  std::string_view rest = kText;
  std::int32_t next = 0;
  for (auto& enumerator : enumerators) {
    const std::string_view item = rest.substr(0, rest.find(','));
    rest.remove_prefix(std::min(item.size() + 1, rest.size()));
    const std::size_t equals = item.find('=');
    if (equals != item.npos) next = DecimalOf(Stripped(item.substr(equals + 1)));
    // A trailing underscore only keeps a name off a C++ keyword.
    enumerator = {static_cast<E>(next++), Stripped(item.substr(0, equals), " _")};
  }
  return enumerators;
}

}  // namespace detail

// In the order of declaration.
template <NamedEnum E>
inline constexpr auto kEnumerators = detail::ParseEnumerators<E>();

template <NamedEnum E>
inline constexpr auto kEnumValues = [] {
  std::array<E, kEnumerators<E>.size()> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = kEnumerators<E>[i].value;
  return values;
}();

// Empty for a number that no enumerator has.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
  for (const auto& enumerator : kEnumerators<E>) {
    if (enumerator.value == value) return enumerator.name;
  }
  return {};
}

template <NamedEnum E>
constexpr std::optional<E> EnumNamed(std::string_view name) {
  for (const auto& enumerator : kEnumerators<E>) {
    if (enumerator.name == name) return enumerator.value;
  }
  return std::nullopt;
}

}  // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, format_context& context) const {
    const std::string_view name = engine::NameOf(value);
    if (name.empty()) return fmt::format_to(context.out(), "{}", static_cast<std::int32_t>(value));
    return fmt::formatter<std::string_view>::format(name, context);
  }
};
