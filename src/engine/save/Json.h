// A read-only value of a JSON document. It is cheap to copy and keeps its document alive. Asking
// for what the value is not throws JsonError; the caller knows the place and adds it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Errors.h"

namespace engine {

struct JsonError : Error {
  using Error::Error;
};

class Json {
 public:
  // The error names the line and the column.
  static Json Parse(std::string_view text);

  bool Bool() const;
  int Int() const;
  float Float() const;
  std::string Text() const;

  // Of a list.
  std::vector<Json> Items() const;

  // Of an object.
  std::vector<std::string> Keys() const;
  std::optional<Json> Find(const std::string& key) const;

 private:
  explicit Json(std::shared_ptr<const void> value) : value_(std::move(value)) {}

  std::shared_ptr<const void> value_;
};

}  // namespace engine
