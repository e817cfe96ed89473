// How every store reaches the disk. A store keeps its whole content in three files named after its
// record: a write goes to `_new` and then rotates the main file to `_old`, and a read takes the first
// usable of main, `_new` and `_old`. Wherever a write stops, the old or the new content survives.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/Records.h"
#include "framework/Namespaces.h"

namespace game {

class FileRotation {
 public:
  // Takes the bytes of one copy, and throws StreamError if they are not usable.
  using Reader = std::function<void(std::string_view)>;

  explicit FileRotation(std::string_view name);

  // Hands `read` one copy after another until it accepts one.
  void Read(const Reader& read) const;
  // `check` tells the usable copies among those that are there. Throws FileError, naming the file set,
  // unless the new content is in place: the caller then tells nobody of a change that did not land.
  void Write(std::string_view bytes, const Reader& check) const;

  const std::string current, next, previous;

 private:
  void Rotate(std::string_view bytes, const Reader& check) const;
  void RescueNext(const Reader& check) const;
};

// A base of each store.
template <class Record, class Content = std::vector<Record>>
class SaveFiles {
 public:
  // Within the data folder.
  static std::string FilePath() { return Rotation().current; }
  static std::string FilePath_new() { return Rotation().next; }
  static std::string FilePath_old() { return Rotation().previous; }

 protected:
  // Nothing when no copy is usable.
  static std::optional<Content> ReadFiles() {
    std::optional<Content> content;
    Rotation().Read([&](std::string_view bytes) { content = ReadRecords<Content>(bytes); });
    return content;
  }

  static void WriteFiles(const Content& content) {
    Rotation().Write(WriteRecords(content), [](std::string_view bytes) { ReadRecords<Content>(bytes); });
  }

 private:
  static FileRotation Rotation() { return FileRotation(Record::kRecordName); }
};

}  // namespace game
