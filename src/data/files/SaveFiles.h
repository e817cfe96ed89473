// How every store reaches the disk: a base that names its three files after its record and sends its
// content through the run's save journal, which may also take the content back.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/files/SaveJournal.h"
#include "engine/save/Records.h"

namespace game {

template <class Record, class Content = std::vector<Record>>
class SaveFiles : private SavedStore {
 public:
  SaveFiles() { SaveJournal::Of().Enlist(*this); }
  SaveFiles(const SaveFiles&) = delete;
  virtual ~SaveFiles() { SaveJournal::Of().Delist(*this); }

  // Within the data folder.
  static std::string FilePath() { return Rotation().current; }
  static std::string FilePath_new() { return Rotation().next; }
  static std::string FilePath_old() { return Rotation().previous; }

 protected:
  // Nothing when no copy is usable. When one cannot be read, the run stops, and this throws StoppedError.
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

  // What the store holds in memory, all of which a SaveTogether may take back.
  virtual Content& SavedContent() = 0;
  // Gives what is to be told of the content that came back, once every store is back.
  virtual std::function<void()> RestoreContent(Content content) {
    Content& held = SavedContent();
    // Record by record where it can, so that references into the list still hold.
    if constexpr (requires { held.data(); }) {
      if (held.size() == content.size()) {
        std::ranges::move(content, held.begin());
        return {};
      }
    }
    held = std::move(content);
    return {};
  }

 private:
  PutBack Keep() final {
    const auto* owner = dynamic_cast<const Object*>(this);
    return [this, lifetime = owner ? owner->lifetime() : Lifetime::Forever(),
            content = SavedContent()]() -> std::function<void()> {
      return lifetime ? RestoreContent(content) : nullptr;
    };
  }

  static FileRotation Rotation() { return FileRotation(Record::kRecordName); }
  static void Check(std::string_view bytes) { ReadRecords<Content>(bytes); }
};

}  // namespace game
