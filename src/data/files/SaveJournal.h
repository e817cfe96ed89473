// The road of every save to the disk, one for the run. A store hands over its whole content, and it is
// written at once; while a SaveTogether is open, it waits and goes with all the others when the last
// one closes. Contents that go together are first written as one journal and only then into their own
// files, so that a kill anywhere leaves all of them or none: the next start finishes the journal before
// any store reads. A disk that refuses a write loses nothing either: the content waits here, stands in
// for its files when they are read, and is tried again every second; the log says so once. A save that
// cannot be read stops the run instead, before anything is written over it. An error that leaves a
// SaveTogether takes back everything done since it began.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/files/FileRotation.h"
#include "engine/flow/Waits.h"
#include "engine/runtime/Runtime.h"

namespace game {

// A store whose content a SaveTogether can take back.
class SavedStore {
 public:
  // Puts the content back as it is now, when called, and hands over what is to be told of that once
  // every store is back.
  using PutBack = std::function<std::function<void()>()>;
  virtual PutBack Keep() = 0;

 protected:
  ~SavedStore() = default;
};

class SaveJournal : public System {
 public:
  using Reader = FileRotation::Reader;
  // Once the content is on the disk. An error that it raises reaches the caller of Write, if that is
  // when it lands; later ones are logged.
  using Told = std::function<void()>;

  static SaveJournal& Of() { return TheRuntime().Use<SaveJournal>(); }

  // Finishes a journal that a kill left behind.
  SaveJournal();

  // `check` throws StreamError for bytes that are not a usable copy. `owner` may be null.
  void Write(std::string_view name, std::string bytes, Reader check, const Object* owner, Told told = {});
  // Hands `read` the content that waits to be written, or else one copy on the disk after another.
  void Read(std::string_view name, const Reader& read);
  // The preferences, where the save version is kept, go with the next write; now if none is waiting.
  void WritePreferences();

  // Nothing waits to be written.
  bool IsSaved() const { return waiting_.empty() && !arePreferencesWaiting_; }
  // A SaveTogether is open.
  bool IsHolding() const { return holds_ > 0; }
  // What waits was refused by the disk, and is tried again.
  bool IsRefused() const { return isRefused_ && !IsSaved(); }
  // It was last refused for want of room, which the player can make.
  bool IsWaitingForRoom() const { return isOutOfRoom_ && IsRefused(); }

  void Enlist(SavedStore& store) { stores_.push_back(&store); }
  void Delist(SavedStore& store) { std::erase(stores_, &store); }

  void Run(Phase phase) override;

 private:
  friend class SaveTogether;

  struct Entry {
    std::string name;
    std::string bytes;
    Reader check;
    std::vector<std::pair<Lifetime, Told>> told;
    // In its own files, though something else of the same save is not yet.
    bool hasLanded = false;
  };
  using Tellings = std::vector<std::pair<Lifetime, Told>>;
  // What a SaveTogether puts back when an error leaves it.
  struct Kept {
    std::vector<Entry> waiting;
    bool arePreferencesWaiting = false;
    bool isJournalBehind = false;
    std::vector<SavedStore::PutBack> stores;
  };

  void Finish();
  Kept Keep();
  void TakeBack(Kept kept);
  // Ends the run, and every write with it, for a save that cannot be read.
  void Stop(const UnreadableSave& error);

  Entry& EntryOf(std::string_view name);
  static bool HasLanded(const std::string& main, std::string_view bytes);
  // What is to be told of the contents that landed.
  Tellings Flush();
  void WriteJournal();
  void Refused(const std::exception& error);
  static void Tell(const Tellings& tellings);
  static void TellGuarded(const Tellings& tellings);

  std::vector<Entry> waiting_;
  bool arePreferencesWaiting_ = false;
  int holds_ = 0;
  // The journal on the disk holds the waiting contents; until it is gone it is finished at every start.
  bool isJournalOnDisk_ = false;
  bool isJournalBehind_ = false;
  bool isRefused_ = false;
  bool isOutOfRoom_ = false;
  bool isStopped_ = false;
  double nextTry_ = 0;
  std::vector<SavedStore*> stores_;
};

// While one lives, every save waits; when the last one goes, they land together, or not at all. An
// error that leaves it writes none of them: every store and every save waiting goes back to what it was
// when the group began, and the error goes on to be logged where it is caught.
class SaveTogether {
 public:
  SaveTogether();
  ~SaveTogether();
  SaveTogether(const SaveTogether&) = delete;
  SaveTogether& operator=(const SaveTogether&) = delete;

 private:
  int errorsInFlight_;
  SaveJournal::Kept kept_;
};

inline bool IsEverythingSaved() { return SaveJournal::Of().IsSaved(); }
// Over at once, in the frame after it began, if everything is saved by then.
inline auto UntilSaved(CancellationToken token = {}) { return WaitUntil(&IsEverythingSaved, token); }
// Runs `then` now if everything is saved, else as soon as it is, while `owner` lives.
void AfterSaving(const Object& owner, std::function<void()> then);

}  // namespace game
