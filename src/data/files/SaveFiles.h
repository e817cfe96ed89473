// How every store reaches the disk: a base that names its three files after its record and sends its
// content through the run's save journal.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/files/SaveJournal.h"
#include "engine/save/Records.h"

namespace game {

template <class Record, class Content = std::vector<Record>>
class SaveFiles {
 public:
  virtual ~SaveFiles() = default;

  // Within the data folder.
  static std::string FilePath() { return Rotation().current; }
  static std::string FilePath_new() { return Rotation().next; }
  static std::string FilePath_old() { return Rotation().previous; }

 protected:
  // Nothing when no copy is usable.
  static std::optional<Content> ReadFiles() {
    std::optional<Content> content;
    SaveJournal::Of().Read(Record::kRecordName,
                           [&](std::string_view bytes) { content = ReadRecords<Content>(bytes); });
    return content;
  }

  // `told` runs once the content is on the disk: at once, unless the disk refuses it or it is to land
  // together with others.
  void WriteFiles(const Content& content, SaveJournal::Told told = {}) const {
    SaveJournal::Of().Write(Record::kRecordName, WriteRecords(content), &Check,
                            dynamic_cast<const Object*>(this), std::move(told));
  }

 private:
  static FileRotation Rotation() { return FileRotation(Record::kRecordName); }
  static void Check(std::string_view bytes) { ReadRecords<Content>(bytes); }
};

}  // namespace game
