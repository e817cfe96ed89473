// A file of the data folder, open for one use and closed when it goes: what the disk files and the
// folder hold share of the system's calls. Only the platform's own sources include it.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/Files.h"

namespace engine {

// Throws the error of a failed call on `path`, with the system's reason: DiskFullError where there is no
// room, else FileError.
[[noreturn]] void FailOn(std::string_view action, const std::filesystem::path& path, int code = errno);

class OpenFile {
 public:
  OpenFile(SystemCalls& system, std::filesystem::path path, int flags);
  // Fails unless a plain file holds the name. Opening does not wait for the other end of a pipe, so that a
  // name held by one fails here.
  static OpenFile Plain(SystemCalls& system, std::filesystem::path path, int flags);
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  OpenFile(OpenFile&& other) noexcept;
  ~OpenFile();

  int descriptor() const { return descriptor_; }
  const std::filesystem::path& path() const { return path_; }

  // Hands the descriptor over to the caller, who closes it.
  int Release() { return std::exchange(descriptor_, -1); }

  std::string ReadAll();
  void WriteAll(std::string_view bytes);
  void SyncAndClose();

 private:
  struct Opened {
    int descriptor;  // -1 if the open failed, with the reason in errno
  };
  OpenFile(SystemCalls& system, std::filesystem::path path, Opened opened);

  SystemCalls& system_;
  std::filesystem::path path_;
  int descriptor_;
};

}  // namespace engine
