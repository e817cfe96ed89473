/*
 * Wraps nlohmann::json behind an untyped shared pointer, so that the header needs no JSON library.
 * Getters pass through Expect, which checks the type before anything is read.
 */
#include "engine/save/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Parsed = nlohmann::json;

const Parsed& Expect(const std::shared_ptr<const void>& value, bool (Parsed::*is)() const noexcept,
                     std::string_view wanted) {
  const auto& parsed = *static_cast<const Parsed*>(value.get());
  if (!(parsed.*is)()) throw JsonError(fmt::format("expected {}, found {}", wanted, parsed.type_name()));
  return parsed;
}

template <class Number>
Number Fitted(const Parsed& parsed) {
  // A double holds each 32-bit integer exactly. The range is checked before the cast, which is
  // undefined for values that do not fit: 3000000000 throws as an int.
  const auto number = parsed.get<double>();
  if (std::abs(number) > std::numeric_limits<Number>::max()) throw JsonError("the number is too large");
  return static_cast<Number>(number);
}

}  // namespace

Json Json::Parse(std::string_view text) {
  try {
    return Json(std::make_shared<const Parsed>(Parsed::parse(text)));
  } catch (const Parsed::exception& error) {
    throw JsonError(error.what());
  }
}

bool Json::Bool() const { return Expect(value_, &Parsed::is_boolean, "true or false").get<bool>(); }

// Refuses 3.0, which the parser keeps as a floating-point number, while Float takes both 3 and
// 3.5.
int Json::Int() const { return Fitted<int>(Expect(value_, &Parsed::is_number_integer, "a whole number")); }

float Json::Float() const { return Fitted<float>(Expect(value_, &Parsed::is_number, "a number")); }

std::string Json::Text() const { return Expect(value_, &Parsed::is_string, "a text").get<std::string>(); }

std::vector<Json> Json::Items() const {
  std::vector<Json> items;
  // Each item points into the document but shares ownership of the whole, so it may outlive the
  // list it came from.
  for (const Parsed& item : Expect(value_, &Parsed::is_array, "a list"))
    items.push_back(Json({value_, &item}));
  return items;
}

// Sorted by key, not in the order of the text, since nlohmann::json keeps its objects in a sorted
// map.
std::vector<std::string> Json::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : Expect(value_, &Parsed::is_object, "an object").items())
    keys.push_back(entry.key());
  return keys;
}

// A key whose value is null is still found.
std::optional<Json> Json::Find(const std::string& key) const {
  const Parsed& object = Expect(value_, &Parsed::is_object, "an object");
  const auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  return Json({value_, &*found});
}

}  // namespace engine
