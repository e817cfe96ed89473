// The one game that plays on a data folder holds it for its whole run, so that a second start on the
// same folder, whose memory would write over what the first one books, ends before it reads a save.
// The hold is an advisory lock on a file of the folder, which the kernel drops however the process ends:
// a kill or a crash leaves the file behind, but never a held folder.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/Files.h"

namespace engine {

class FolderHold {
 public:
  // Only the lock on it counts, never whether it is there or what it holds.
  static constexpr std::string_view kFileName = "Hold.lock";

  // Throws AlreadyRunningError while another hold has the folder, another process's or, on a local disk,
  // this one's.
  // On a file system that cannot lock at all, logs a warning and holds nothing.
  explicit FolderHold(const std::filesystem::path& folder, SystemCalls& system = SystemCalls::Posix());
  FolderHold(const FolderHold&) = delete;
  FolderHold& operator=(const FolderHold&) = delete;
  ~FolderHold();

 private:
  // 0, or the reason the lock was not taken.
  int TakeLock(int descriptor);

  SystemCalls& system_;
  int descriptor_;  // open, and not inherited by what the game starts, for as long as the hold lasts
};

}  // namespace engine
