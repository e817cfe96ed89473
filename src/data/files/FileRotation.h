// The three files of one store, named after its record: a write goes to `_new` and then rotates the
// main file to `_old`, and a read takes the first usable of main, `_new` and `_old`. Wherever a write
// stops, the old or the new content survives.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/Namespaces.h"

namespace game {

class FileRotation {
 public:
  // Takes the bytes of one copy, and throws StreamError if they are not usable.
  using Reader = std::function<void(std::string_view)>;

  explicit FileRotation(std::string_view name);

  // Hands `read` one copy after another until it accepts one.
  void Read(const Reader& read) const;
  // `check` tells the usable copies among those that are there. Throws FileError unless the new content
  // is in place.
  void Write(std::string_view bytes, const Reader& check) const;

  const std::string current, next, previous;

 private:
  void RescueNext(const Reader& check) const;
};

}  // namespace game
