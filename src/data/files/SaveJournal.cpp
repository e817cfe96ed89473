#include "data/files/SaveJournal.h"

#include <fmt/format.h>

#include <cstring>
#include <optional>

#include "engine/base/Checksum.h"
#include "engine/save/Records.h"

namespace game {
namespace {

// The journal lands in one step: written beside, then moved over.
const std::string kJournal = "Journal.bin", kJournalNew = "Journal_new.bin";
constexpr std::string_view kMagic = "GHJ1";
constexpr double kRetrySeconds = 1;

Files& DataFolder() { return TheRuntime().platform().files(); }

double Now() { return TheRuntime().clock().Time(TimeBase::Unscaled); }

void Append(std::string& out, std::uint64_t number, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(number >> (8 * i)));
}

void AppendText(std::string& out, std::string_view text) {
  Append(out, text.size(), 4);
  out.append(text);
}

// Magic, count, then each name and content with its length, and a checksum of all that.
std::string Encode(const auto& entries) {
  std::string out(kMagic);
  Append(out, entries.size(), 4);
  for (const auto& entry : entries) {
    AppendText(out, entry.name);
    AppendText(out, entry.bytes);
  }
  Append(out, Checksum(out), 8);
  return out;
}

class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : bytes_(bytes) {}

  bool Has(std::size_t count) const { return bytes_.size() - at_ >= count; }
  std::uint64_t Number(int count) {
    std::uint64_t number = 0;
    for (int i = 0; i < count; ++i)
      number |= std::uint64_t{static_cast<unsigned char>(bytes_[at_++])} << (8 * i);
    return number;
  }
  std::optional<std::string> Text() {
    if (!Has(4)) return {};
    const std::uint64_t length = Number(4);
    if (!Has(length)) return {};
    std::string text(bytes_.substr(at_, length));
    at_ += length;
    return text;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Nothing unless the journal is whole.
std::optional<std::vector<std::pair<std::string, std::string>>> Decode(std::string_view bytes) {
  constexpr std::size_t kChecksumBytes = 8;
  if (bytes.size() < kMagic.size() + 4 + kChecksumBytes || !bytes.starts_with(kMagic)) return {};
  const std::string_view body = bytes.substr(0, bytes.size() - kChecksumBytes);
  Decoder checksum(bytes.substr(body.size()));
  if (checksum.Number(kChecksumBytes) != Checksum(body)) return {};

  Decoder decoder(body.substr(kMagic.size()));
  std::vector<std::pair<std::string, std::string>> entries;
  for (std::uint64_t count = decoder.Number(4); count > 0; --count) {
    auto name = decoder.Text();
    auto content = decoder.Text();
    if (!name || !content) return {};
    entries.emplace_back(std::move(*name), std::move(*content));
  }
  if (decoder.Has(1)) return {};
  return entries;
}

}  // namespace

SaveJournal::SaveJournal() {
  try {
    Finish();
  } catch (const UnreadableSave& error) {
    Stop(error);
  }
}

// What fails here but for a read is done over by the flush that follows, or by the next write.
void SaveJournal::Finish() {
  Files& files = DataFolder();
  std::optional<std::vector<std::pair<std::string, std::string>>> entries;
  bool isThere = false;
  try {
    isThere = files.Exists(kJournal);
    if (isThere) entries = Decode(files.Read(kJournal));
  } catch (const FileError& error) {
    throw UnreadableSave(error.what());
  }
  try {
    // Half a journal that never landed; the next one is written over it anyway.
    files.Delete(kJournalNew);
  } catch (const FileError&) {
  }
  if (!isThere) return;
  if (!entries) {
    // Damaged: what it held had not begun to land, since a journal lands whole before its contents do.
    const std::string kept = DamagedName(kJournal);
    try {
      files.Move(kJournal, kept);
    } catch (const FileError& error) {
      throw UnreadableSave(fmt::format("cannot keep the damaged {} aside: {}", kJournal, error.what()));
    }
    LogError(fmt::format("{} is damaged: the saves it held are passed over, and it is kept as {}", kJournal,
                         kept));
    return;
  }
  // Which store a content belongs to is not known before the stores load, but each content checks
  // itself. A main copy that the journal will rotate away or replace is read first, as its store would
  // read it, and every read comes before any change.
  std::vector<FileRotation> damaged;
  for (const auto& [name, bytes] : *entries) {
    const FileRotation rotation(name);
    const bool hasLanded = HasLanded(rotation.current, bytes);
    if (!hasLanded && rotation.IsMainDamaged(&CheckRecords)) damaged.push_back(rotation);
    waiting_.push_back({name, bytes, &CheckRecords, {}, hasLanded});
  }
  for (const FileRotation& rotation : damaged) rotation.KeepDamagedMain(kJournal);
  isJournalOnDisk_ = true;
  Flush();
}

// A kill while a journal was being finished may have left some of it in place already.
bool SaveJournal::HasLanded(const std::string& main, std::string_view bytes) {
  try {
    return DataFolder().Exists(main) && DataFolder().Read(main) == bytes;
  } catch (const FileError& error) {
    throw UnreadableSave(error.what());
  }
}

void SaveJournal::Write(std::string_view name, std::string bytes, Reader check, const Object* owner,
                        Told told) {
  if (isStopped_) return;
  Entry& entry = EntryOf(name);
  entry.bytes = std::move(bytes);
  entry.check = std::move(check);
  entry.hasLanded = false;
  // One content lands, so its store tells of it once.
  entry.told.clear();
  if (told) entry.told.emplace_back(owner ? owner->lifetime() : Lifetime::Forever(), std::move(told));
  isJournalBehind_ = true;
  Tell(Flush());
}

void SaveJournal::Read(std::string_view name, const Reader& read) {
  // A store that read nothing now would start afresh.
  if (isStopped_) throw StoppedError("the saves cannot be read");
  const auto waiting = std::ranges::find(waiting_, name, &Entry::name);
  if (waiting != waiting_.end()) {
    try {
      return read(waiting->bytes);
    } catch (const StreamError&) {
    }
  }
  try {
    FileRotation(name).Read(read);
  } catch (const UnreadableSave& error) {
    Stop(error);
    throw StoppedError(error.what());
  }
}

void SaveJournal::WritePreferences() {
  arePreferencesWaiting_ = true;
  Tell(Flush());
}

void SaveJournal::Run(Phase phase) {
  if (phase == Phase::Input && !IsSaved() && holds_ == 0 && Now() >= nextTry_) TellGuarded(Flush());
}

SaveJournal::Entry& SaveJournal::EntryOf(std::string_view name) {
  const auto found = std::ranges::find(waiting_, name, &Entry::name);
  return found != waiting_.end() ? *found : waiting_.emplace_back(Entry{.name = std::string(name)});
}

SaveJournal::Tellings SaveJournal::Flush() {
  if (holds_ > 0 || IsSaved() || isStopped_) return {};
  try {
    // Every read comes first, so that one that fails has changed nothing.
    std::vector<FileRotation> rescues;
    for (const Entry& entry : waiting_) {
      if (FileRotation files(entry.name); !entry.hasLanded && files.IsNextTheLatest(entry.check))
        rescues.push_back(files);
    }
    for (const FileRotation& files : rescues) files.Rescue();
    if (std::ranges::count(waiting_, false, &Entry::hasLanded) > 1 || isJournalOnDisk_) WriteJournal();
    // What landed on an earlier try keeps its older generation as `_old`.
    for (Entry& entry : waiting_) {
      if (entry.hasLanded) continue;
      FileRotation(entry.name).Write(entry.bytes);
      entry.hasLanded = true;
    }
    if (isJournalOnDisk_) DataFolder().Delete(kJournal);
    isJournalOnDisk_ = false;
    // A save version that could not be written before would make the next start throw these away.
    TheRuntime().preferences().Flush();
  } catch (const FileError& error) {
    Refused(error);
    return {};
  } catch (const UnreadableSave& error) {
    Stop(error);
    return {};
  }
  isOutOfRoom_ = false;
  if (std::exchange(isRefused_, false)) LogInfo("Everything is saved again");
  Tellings tellings;
  for (Entry& entry : waiting_) std::ranges::move(entry.told, std::back_inserter(tellings));
  waiting_.clear();
  arePreferencesWaiting_ = false;
  return tellings;
}

void SaveJournal::WriteJournal() {
  if (isJournalOnDisk_ && !isJournalBehind_) return;
  Files& files = DataFolder();
  files.Write(kJournalNew, Encode(waiting_));
  files.Move(kJournalNew, kJournal);
  isJournalOnDisk_ = true;
  isJournalBehind_ = false;
}

void SaveJournal::Refused(const std::exception& error) {
  nextTry_ = Now() + kRetrySeconds;
  isOutOfRoom_ = dynamic_cast<const DiskFullError*>(&error) != nullptr;
  if (std::exchange(isRefused_, true)) return;
  std::string names;
  int count = 0;
  for (const Entry& entry : waiting_) {
    if (entry.hasLanded) continue;
    names += fmt::format("{}{}.bin", names.empty() ? "" : ", ", entry.name);
    ++count;
  }
  // With every content in place, what failed was the removal of the journal or the preferences.
  const std::string what = count > 0          ? names + (count > 1 ? " were not saved" : " was not saved")
                           : isJournalOnDisk_ ? "The save journal was not removed"
                                              : "The preferences were not saved";
  LogError(fmt::format("{}: {}. It is kept, and tried again every second", what, error.what()));
}

void SaveJournal::Stop(const UnreadableSave& error) {
  isStopped_ = true;
  TheRuntime().Stop(fmt::format(
      "The game stops, and changes nothing on the disk, since a save cannot be read: {}", error.what()));
}

SaveJournal::Kept SaveJournal::Keep() {
  Kept kept{.waiting = waiting_,
            .arePreferencesWaiting = arePreferencesWaiting_,
            .isJournalBehind = isJournalBehind_};
  for (SavedStore* store : stores_) kept.stores.push_back(store->Keep());
  return kept;
}

// Every store is back before any is told of it. What it tells may raise errors of its own; none leaves
// here, since an error is on its way out already, and the log counts that one alone.
void SaveJournal::TakeBack(Kept kept) {
  waiting_ = std::move(kept.waiting);
  arePreferencesWaiting_ = kept.arePreferencesWaiting;
  isJournalBehind_ = kept.isJournalBehind;
  std::vector<std::function<void()>> tellings;
  for (const SavedStore::PutBack& putBack : kept.stores) {
    if (std::function<void()> telling = putBack()) tellings.push_back(std::move(telling));
  }
  for (const std::function<void()>& telling : tellings) {
    try {
      telling();
    } catch (const std::exception& error) {
      LogWarning(fmt::format("While a group of saves was taken back: {}", error.what()));
    }
  }
}

void SaveJournal::Tell(const Tellings& tellings) {
  for (const auto& [owner, told] : tellings) {
    if (owner) told();
  }
}

void SaveJournal::TellGuarded(const Tellings& tellings) {
  for (const auto& [owner, told] : tellings) {
    try {
      if (owner) told();
    } catch (const std::exception& error) {
      LogCaught(error, nullptr);
    }
  }
}

SaveTogether::SaveTogether() : errorsInFlight_(std::uncaught_exceptions()), kept_(SaveJournal::Of().Keep()) {
  ++SaveJournal::Of().holds_;
}

SaveTogether::~SaveTogether() {
  SaveJournal& journal = SaveJournal::Of();
  --journal.holds_;
  if (std::uncaught_exceptions() > errorsInFlight_) {
    journal.TakeBack(std::move(kept_));
  } else if (journal.holds_ == 0) {
    SaveJournal::TellGuarded(journal.Flush());
  }
}

namespace {

Task ThenWhenSaved(const Object&, std::function<void()> then) {
  co_await UntilSaved();
  then();
}

}  // namespace

void AfterSaving(const Object& owner, std::function<void()> then) {
  if (IsEverythingSaved()) return then();
  ThenWhenSaved(owner, std::move(then)).Forget();
}

}  // namespace game
