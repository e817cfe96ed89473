/*
 * Keeps one store's content in three files of the data folder and holds no state but their names.
 * The caller's reader alone judges whether bytes are usable: its StreamError means damage, while a
 * FileError on reading becomes UnreadableSave and ends the operation. The checks change nothing,
 * so a caller runs them for all its stores before the first Rescue or Write.
 */
#include "data/files/FileRotation.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/save/Records.h"

namespace game {
namespace {

Files& DataFolder() { return TheRuntime().platform().files(); }

// Nothing when the copy is not there.
std::optional<std::string> ReadCopy(const std::string& name) {
  try {
    if (!DataFolder().Exists(name)) return {};
    return DataFolder().Read(name);
  } catch (const FileError& error) {
    throw UnreadableSave(error.what());
  }
}

bool Accepts(const FileRotation::Reader& read, std::string_view bytes) {
  try {
    read(bytes);
    return true;
  } catch (const StreamError&) {
    return false;
  }
}

bool IsUsable(const std::string& name, const FileRotation::Reader& read) {
  const std::optional<std::string> bytes = ReadCopy(name);
  return bytes && Accepts(read, *bytes);
}

}  // namespace

FileRotation::FileRotation(std::string_view name)
    : current(fmt::format("{}.bin", name)),
      next(fmt::format("{}_new.bin", name)),
      previous(fmt::format("{}_old.bin", name)) {}

void FileRotation::Read(const Reader& read) const {
  std::vector<std::string> damaged;
  std::optional<std::string> used;
  // Newest first once main is gone: `_new` then holds what a stopped write had finished, `_old`
  // the generation before.
  for (const std::string& name : {current, next, previous}) {
    const std::optional<std::string> bytes = ReadCopy(name);
    if (!bytes) continue;
    try {
      read(*bytes);
      used = name;
      break;
    } catch (const StreamError&) {
      if (name != next) damaged.push_back(name);
    }
  }
  if (damaged.empty()) return;
  // Moved only after the loop, so an UnreadableSave from a later copy leaves every file where it
  // was.
  const std::string kept = KeepAside(damaged);
  LogError(used ? fmt::format("{} is damaged: the store goes on from {}, and what was there is kept as {}",
                              current, *used, kept)
                : fmt::format("{} is damaged and has no usable copy: it starts afresh, and what was there is "
                              "kept as {}",
                              current, kept));
}

bool FileRotation::IsMainDamaged(const Reader& check) const {
  const std::optional<std::string> bytes = ReadCopy(current);
  return bytes && !Accepts(check, *bytes);
}

void FileRotation::KeepDamagedMain(std::string_view goesOnFrom) const {
  LogError(fmt::format("{} is damaged: the store goes on from {}, and what was there is kept as {}", current,
                       goesOnFrom, KeepAside({current})));
}

std::string FileRotation::KeepAside(const std::vector<std::string>& damaged) {
  std::string kept;
  for (const std::string& name : damaged) {
    try {
      DataFolder().Move(name, DamagedName(name));
    } catch (const FileError& error) {
      throw UnreadableSave(fmt::format("cannot keep the damaged {} aside: {}", name, error.what()));
    }
    kept += fmt::format("{}{}", kept.empty() ? "" : " and ", DamagedName(name));
  }
  return kept;
}

bool FileRotation::IsNextTheLatest(const Reader& check) const {
  // If main is usable, a whole `_new` does not count, and the next write simply replaces it.
  return IsUsable(next, check) && !IsUsable(current, check);
}

void FileRotation::Rescue() const { DataFolder().Move(next, current); }

void FileRotation::Write(std::string_view bytes) const {
  Files& files = DataFolder();
  files.Write(next, bytes);
  // Main is absent between the two moves, but `_new` is already complete. Without a main file
  // `_old` stays untouched.
  if (files.Exists(current)) files.Move(current, previous);
  files.Move(next, current);
}

}  // namespace game
