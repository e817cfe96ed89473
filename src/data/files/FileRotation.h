// The three files of one store, named after its record: a write goes to `_new` and then rotates the
// main file to `_old`, and a read takes the first usable of main, `_new` and `_old`. Wherever a write
// stops, the old or the new content survives. A copy that is there but cannot be read is never taken
// for absent, and a damaged one is moved aside before anything could write over it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Errors.h"
#include "framework/Namespaces.h"

namespace game {

// A copy that is there and cannot be read, or a damaged one that cannot be moved aside. Going on would
// start the store afresh over it, or write over it.
struct UnreadableSave : engine::Error {
  using Error::Error;
};

class FileRotation {
 public:
  // Takes the bytes of one copy, and throws StreamError if they are not usable.
  using Reader = std::function<void(std::string_view)>;

  explicit FileRotation(std::string_view name);

  // Hands `read` one copy after another until it accepts one. A main or `_old` copy that it does not
  // take is damaged: it is kept under its damaged name before anything could write over it, and the log
  // says so. A `_new` copy that is not usable is what a write left halfway, and no damage. Throws
  // UnreadableSave.
  void Read(const Reader& read) const;
  // Whether the main file is there and `check` does not take it. It only reads, so that its
  // UnreadableSave comes before any change.
  bool IsMainDamaged(const Reader& check) const;
  // Keeps a damaged main file under its damaged name, where no write rotates or removes it (only a later
  // damage replaces it), and tells the log what the store goes on from. Throws UnreadableSave.
  void KeepDamagedMain(std::string_view goesOnFrom) const;
  // Whether `_new` holds the latest usable content while the main file holds none, as a write that
  // stopped halfway leaves them; then Rescue must come before the next write. It only reads, so that its
  // UnreadableSave comes before any change. `check` tells the usable copies.
  bool IsNextTheLatest(const Reader& check) const;
  // Makes `_new` the main file.
  void Rescue() const;
  // Throws FileError unless the new content is in place.
  void Write(std::string_view bytes) const;

  const std::string current, next, previous;

 private:
  // Moves each copy to its damaged name, and gives those names. Throws UnreadableSave.
  static std::string KeepAside(const std::vector<std::string>& damaged);
};

}  // namespace game
