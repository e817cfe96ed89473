#include "engine/platform/FolderHold.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/OpenFile.h"

namespace engine {
namespace {

// What a file system says that takes no locks at all, as some network and FUSE ones do.
bool CannotLock(int code) { return code == ENOLCK || code == EOPNOTSUPP || code == ENOSYS || code == EINVAL; }

}  // namespace

FolderHold::FolderHold(const std::filesystem::path& folder, SystemCalls& system) : system_(system) {
  // Written to never, but a network file system takes an exclusive lock only on a file open for writing.
  OpenFile file = OpenFile::Plain(system_, folder / kFileName, O_RDWR | O_CREAT);
  if (const int code = TakeLock(file.descriptor()); code != 0) {
    if (code == EWOULDBLOCK) {
      throw AlreadyRunningError(
          fmt::format("the game is already running on the data folder {}", folder.string()));
    }
    if (!CannotLock(code)) FailOn("lock", file.path(), code);
    LogWarning(fmt::format("the data folder {} cannot be locked ({}): a second game on it would go unnoticed",
                           folder.string(), std::strerror(code)));
  }
  descriptor_ = file.Release();
}

FolderHold::~FolderHold() { system_.Close(descriptor_); }

int FolderHold::TakeLock(int descriptor) {
  while (system_.Lock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace engine
