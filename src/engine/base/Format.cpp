/*
 * Expands a pattern in one pass from left to right: FormatList copies plain text and hands what
 * stands between braces to FillPlaceholder, which picks the argument and lets Write choose its
 * form. A styled number becomes decimal digits, is rounded as text and is then laid into a
 * picture; the F styles are first turned into such a picture. No state is kept between calls.
 */
#include "engine/base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Errors.h"

namespace engine {
namespace {

// A number as the decimal digits a person would read, so that 2.675f rounds up as it looks like it should.
struct Decimal {
  bool isNegative = false;
  std::string whole;  // without leading zeros; empty below 1
  std::string fraction;

  template <class Number>
  explicit Decimal(Number number) {
    // Room for every double in fixed notation: the largest has 309 whole digits, and 5e-324 takes
    // 326 characters.
    std::array<char, 400> buffer;
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    std::string_view text;
    if constexpr (std::floating_point<Number>) {
      text = {first, std::to_chars(first, last, number, std::chars_format::fixed).ptr};
    } else {
      text = {first, std::to_chars(first, last, number).ptr};
    }
    isNegative = text.starts_with('-');
    // Drops the sign and leading zeros, so -0.5 leaves ".5" and an empty whole. A plain 0 has no
    // other character to find, and min keeps the cut within the text.
    text.remove_prefix(std::min(text.find_first_not_of("-0"), text.size()));
    const std::size_t point = text.find('.');
    whole = text.substr(0, point);
    if (point != text.npos) fraction = text.substr(point + 1);
  }

  // Works on the digits without the sign. 9.96 to one decimal: the 6 carries, both nines turn to
  // 0, and the carry left over puts a 1 in front, giving 10.0.
  void RoundTo(std::size_t decimals) {
    bool carries = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    for (std::string* digits : {&fraction, &whole}) {
      for (auto digit = digits->rbegin(); carries && digit != digits->rend(); ++digit) {
        carries = *digit == '9';
        *digit = carries ? '0' : static_cast<char>(*digit + 1);
      }
    }
    if (carries) whole.insert(0, "1");
    // What rounds to zero loses its sign: -0.04 to one decimal is 0.0.
    if (whole.empty() && fraction.find_first_not_of('0') == fraction.npos) isNegative = false;
  }
};

bool IsDigitPlace(char mark) { return mark == '0' || mark == '#'; }

// Fills the picture's places from the right; the first place takes all the digits that are left.
std::string FillWholePlaces(std::string_view picture, std::string digits) {
  // With "0 000", the digits 12345 give "12 345", as the first place takes the remaining 12; the
  // digit 7 gives "0 007".
  const std::size_t firstPlace = picture.find_first_of("0#");
  std::string text;
  for (std::size_t i = picture.size(); i-- > 0;) {
    if (!IsDigitPlace(picture[i])) {
      text.insert(0, 1, picture[i]);
    } else if (!digits.empty()) {
      const std::size_t kept = i == firstPlace ? 0 : digits.size() - 1;
      text.insert(0, digits, kept);
      digits.resize(kept);
    } else if (picture[i] == '0') {
      text.insert(0, "0");
    }
  }
  // Digits are left only when the picture has no place before its point: 12.5 in ".00" still gives
  // 12.50.
  return digits + text;
}

std::string WriteByPicture(Decimal number, std::string_view picture) {
  const std::size_t point = picture.find('.');
  const std::string_view places = point == picture.npos ? "" : picture.substr(point + 1);
  number.RoundTo(places.size());
  // RoundTo has made the fraction as long as its places, so the two share indexes. In "0.##", 2.5
  // drops one zero, and 2 drops both and the point with them.
  std::string& fraction = number.fraction;
  while (fraction.ends_with('0') && places[fraction.size() - 1] == '#') fraction.pop_back();
  return (number.isNegative ? "-" : "") + FillWholePlaces(picture.substr(0, point), number.whole) +
         (fraction.empty() ? "" : "." + fraction);
}

int ParseCount(std::string_view text) {
  int count = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The check of the end refuses trailing characters, as in "1x"; from_chars itself accepts a
  // minus sign.
  if (failure != std::errc{} || end != text.data() + text.size() || count < 0) {
    throw InvalidOperationError(fmt::format("\"{}\" in a text format is not a count", text));
  }
  return count;
}

std::string Write(std::string_view text, std::string_view) { return std::string(text); }

template <class Number>
std::string Write(Number number, std::string_view style) {
  // Infinity and NaN have no digits to lay out, so they ignore the style.
  if (style.empty() || !std::isfinite(number)) return fmt::format("{}", number);
  if (!style.starts_with('F')) return WriteByPicture(Decimal(number), style);
  const int decimals = style.size() == 1 ? 2 : ParseCount(style.substr(1));
  return WriteByPicture(Decimal(number), "0." + std::string(decimals, '0'));
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  const std::size_t colon = placeholder.find(':');
  const std::string_view style = colon == placeholder.npos ? "" : placeholder.substr(colon + 1);
  const FormatArgument& argument = At(arguments, ParseCount(placeholder.substr(0, colon)));
  return std::visit([style](auto value) { return Write(value, style); }, argument.value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  while (!pattern.empty()) {
    std::size_t used = 1;
    // Tested before the single brace, so that "{{0}}" comes out as {0} and takes no argument.
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      text += pattern.front();
      used = 2;
    } else if (pattern.front() == '{') {
      const std::size_t close = pattern.find('}');
      if (close == pattern.npos) throw InvalidOperationError(fmt::format("\"{}\" is not closed", pattern));
      text += FillPlaceholder(pattern.substr(1, close - 1), arguments);
      used = close + 1;
    } else {
      text += pattern.front();
    }
    pattern.remove_prefix(used);
  }
  return text;
}

}  // namespace engine
