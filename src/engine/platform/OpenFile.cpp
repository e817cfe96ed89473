/*
 * Carries one descriptor from open to close and turns failed calls into exceptions that name the
 * path. Plain adds a check of what was opened, while the public constructor takes whatever the
 * system opens. A descriptor of -1 means that nothing is held: a move, Release and SyncAndClose
 * leave that behind, and the destructor then has nothing to close.
 */
#include "engine/platform/OpenFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <array>
#include <cstring>
#include <utility>

#include "engine/base/Errors.h"

namespace engine {

namespace fs = std::filesystem;

void FailOn(std::string_view action, const fs::path& path, int code) {
  std::string what = fmt::format("cannot {} {}: {}", action, path.string(), std::strerror(code));
  // A used-up quota counts as a full disk too.
  if (code == ENOSPC || code == EDQUOT) throw DiskFullError(std::move(what));
  throw FileError(std::move(what));
}

namespace {

FileError NotPlain(const fs::path& path) {
  return FileError(fmt::format("cannot use {}: it is not a plain file", path.string()));
}

}  // namespace

OpenFile::OpenFile(SystemCalls& system, fs::path path, int flags)
    : system_(system),
      path_(std::move(path)),
      descriptor_(system_.Open(path_.c_str(), flags | O_CLOEXEC, 0600)) {
  if (descriptor_ < 0) FailOn("open", path_);
}

OpenFile::OpenFile(SystemCalls& system, fs::path path, Opened opened)
    : system_(system), path_(std::move(path)), descriptor_(opened.descriptor) {
  if (descriptor_ < 0) FailOn("open", path_);
}

OpenFile OpenFile::Plain(SystemCalls& system, fs::path path, int flags) {
  // The flag keeps the open from waiting on a pipe, whose kind is known only after the Stat below.
  const Opened opened{system.Open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0600)};
  // A folder refuses at once to be opened for writing or making.
  if (opened.descriptor < 0 && errno == EISDIR) throw NotPlain(path);
  // Owned before the checks, so a throw from them closes the descriptor. The path has moved by
  // then, which is why they name file.path_.
  OpenFile file(system, std::move(path), opened);
  struct stat status {};
  if (system.Stat(file.descriptor_, status) != 0) FailOn("look at", file.path_);
  if (!S_ISREG(status.st_mode)) throw NotPlain(file.path_);
  return file;
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : system_(other.system_),
      path_(std::move(other.path_)),
      descriptor_(std::exchange(other.descriptor_, -1)) {}

OpenFile::~OpenFile() {
  // The result is dropped, since a destructor must not throw; SyncAndClose is the way to learn of
  // a failed close.
  if (descriptor_ >= 0) system_.Close(descriptor_);
}

std::string OpenFile::ReadAll() {
  std::string bytes;
  std::array<char, 16384> chunk;
  // A count of 0 is the end of the file. An interrupted read gives -1 with EINTR and simply goes
  // round again.
  while (const std::ptrdiff_t count = system_.Read(descriptor_, chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) FailOn("read", path_);
    if (count > 0) bytes.append(chunk.data(), count);
    // Checked after each chunk, so a file that is too large is given up at most one chunk past the
    // limit.
    if (bytes.size() > Files::kLargestFile) FailOn("read", path_, EFBIG);
  }
  return bytes;
}

void OpenFile::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::ptrdiff_t count = system_.Write(descriptor_, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) FailOn("write", path_);
    // A disk that takes nothing, and says no more, would keep this loop going for ever.
    if (count == 0) FailOn("write", path_, ENOSPC);
    // A write may take only a part: of 10 bytes with 4 taken, the next turn offers the last 6.
    if (count > 0) bytes.remove_prefix(count);
  }
}

void OpenFile::SyncAndClose() {
  if (system_.Sync(descriptor_) != 0) FailOn("sync", path_);
  // Given up before the result is known, or the destructor would close the same number again,
  // which another file may hold by then. After a failed sync the descriptor is still held, and the
  // destructor closes it.
  if (system_.Close(std::exchange(descriptor_, -1)) != 0) FailOn("close", path_);
}

}  // namespace engine
