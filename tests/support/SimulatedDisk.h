// A disk in memory under the real disk files' code, on which the power can be cut at any step. It keeps
// apart what the system holds now from what outlives a cut: a file's contents once the file is synced,
// a name once its folder is synced. It holds one folder, the data folder.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/platform/Files.h"

namespace engine {

class SimulatedDisk final : public SystemCalls {
 public:
  static constexpr std::string_view kFolder = "/data";

  // What a cut leaves of the changes since the last syncs.
  enum class Survival {
    OnlySynced,           // each file's synced contents, under the names of the folder's last sync
    NamesButNotContents,  // every name as it stands, each file with its synced contents
  };
  static constexpr Survival kSurvivals[] = {Survival::OnlySynced, Survival::NamesButNotContents};
  friend void PrintTo(Survival survival, std::ostream* out) {
    *out << (survival == Survival::OnlySynced ? "only what was synced" : "every name, synced contents");
  }

  // A folder with these files, all of them synced.
  void Load(const std::map<std::string, std::string>& files) {
    names_.clear(), syncedNames_.clear(), open_.clear();
    isCut = false;
    stepsToCut_.reset();
    for (const auto& [name, bytes] : files) {
      auto file = std::make_shared<File>(File{bytes, bytes});
      names_[name] = syncedNames_[name] = file;
    }
  }
  // The files as the system shows them now.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& [name, file] : names_) files[name] = file->bytes;
    return files;
  }

  // The power goes before the `step`-th step from now: neither it nor any later call happens, and each
  // of them fails. A step is a call that can change the disk. A cut before any other call leaves what a
  // cut before the next step does, so only steps are counted.
  void CutAt(int step) { stepsToCut_ = step, steps = 0; }
  void CutNow() { isCut = true; }
  bool isCut = false;
  // Since the last CutAt.
  int steps = 0;
  // While it is not 0, every write takes nothing and fails with it as its errno, as ENOSPC on a full disk.
  int writeError = 0;
  // While it is not 0, every lock fails with it as its errno, as ENOLCK where the file system takes none.
  int lockError = 0;

  // What survived, on a disk that runs again.
  void PowerOn(Survival survival) {
    Names names = survival == Survival::OnlySynced ? syncedNames_ : names_;
    names_.clear(), syncedNames_.clear(), open_.clear();
    for (const auto& [name, file] : names) {
      const auto kept = std::make_shared<File>(File{file->synced, file->synced});
      names_[name] = syncedNames_[name] = kept;
    }
    isCut = false;
    stepsToCut_.reset();
  }

  void MakeFolders(const std::filesystem::path& folder, std::error_code& failure) override {
    if (folder != kFolder) failure = std::make_error_code(std::errc::read_only_file_system);
  }

  int Access(const char* path, int) override {
    if (isCut) return Failure(EIO);
    if (IsFolder(path)) return 0;
    return Find(path) ? 0 : Failure(ENOENT);
  }

  int Open(const char* path, int flags, unsigned) override {
    if ((flags & (O_CREAT | O_TRUNC)) ? !Step() : isCut) return Failure(EIO);
    if (IsFolder(path)) return Descriptor({.isFolder = true});
    if (flags & O_DIRECTORY) return Failure(ENOTDIR);
    const auto name = NameIn(path);
    if (!name) return Failure(ENOENT);
    std::shared_ptr<File> file = Find(path);
    if (!file && !(flags & O_CREAT)) return Failure(ENOENT);
    if (!file) file = names_[*name] = std::make_shared<File>();
    if (flags & O_TRUNC) file->bytes.clear();
    return Descriptor({.file = file, .isWritable = (flags & O_ACCMODE) != O_RDONLY});
  }

  int Stat(int descriptor, struct stat& status) override {
    if (isCut) return Failure(EIO);
    const Opened* opened = OpenedAs(descriptor);
    if (!opened) return Failure(EBADF);
    status = {};
    status.st_mode = opened->isFolder ? S_IFDIR : S_IFREG;
    return 0;
  }

  std::ptrdiff_t Read(int descriptor, char* into, std::size_t count) override {
    if (isCut) return Failure(EIO);
    Opened* opened = OpenedAs(descriptor);
    if (!opened) return Failure(EBADF);
    if (opened->isFolder) return Failure(EISDIR);
    const std::string& bytes = opened->file->bytes;
    const std::size_t taken = opened->at < bytes.size() ? std::min(count, bytes.size() - opened->at) : 0;
    bytes.copy(into, taken, opened->at);
    opened->at += taken;
    return static_cast<std::ptrdiff_t>(taken);
  }

  std::ptrdiff_t Write(int descriptor, const char* from, std::size_t count) override {
    if (!Step()) return Failure(EIO);
    if (writeError != 0) return Failure(writeError);
    Opened* opened = OpenedAs(descriptor);
    if (!opened || !opened->isWritable) return Failure(EBADF);
    std::string& bytes = opened->file->bytes;
    bytes.resize(std::max(bytes.size(), opened->at + count));
    bytes.replace(opened->at, count, from, count);
    opened->at += count;
    return static_cast<std::ptrdiff_t>(count);
  }

  int Sync(int descriptor) override {
    if (!Step()) return Failure(EIO);
    Opened* opened = OpenedAs(descriptor);
    if (!opened) return Failure(EBADF);
    if (opened->isFolder) {
      syncedNames_ = names_;
    } else {
      opened->file->synced = opened->file->bytes;
    }
    return 0;
  }

  int Close(int descriptor) override {
    if (isCut) return Failure(EIO);
    return open_.erase(descriptor) ? 0 : Failure(EBADF);
  }

  int Rename(const char* from, const char* to) override {
    if (!Step()) return Failure(EIO);
    const auto fromName = NameIn(from), toName = NameIn(to);
    const std::shared_ptr<File> file = Find(from);
    if (!file || !toName) return Failure(ENOENT);
    names_.erase(*fromName);
    names_[*toName] = file;
    return 0;
  }

  int Unlink(const char* path) override {
    if (!Step()) return Failure(EIO);
    const auto name = NameIn(path);
    return name && names_.erase(*name) ? 0 : Failure(ENOENT);
  }

  // An exclusive lock, which never waits, or its end; closing a file or a cut ends it too.
  int Lock(int descriptor, int operation) override {
    if (isCut) return Failure(EIO);
    if (lockError != 0) return Failure(lockError);
    Opened* opened = OpenedAs(descriptor);
    if (!opened) return Failure(EBADF);
    // As a network file system has it, where an exclusive lock is a lock for writing.
    if ((operation & LOCK_EX) && !opened->isWritable) return Failure(EBADF);
    opened->isLocked = false;
    if (operation & LOCK_UN) return 0;
    for (const auto& [other, file] : open_) {
      if (other != descriptor && file.isLocked && file.file == opened->file) return Failure(EWOULDBLOCK);
    }
    opened->isLocked = true;
    return 0;
  }

 private:
  struct File {
    std::string bytes;   // what a read finds
    std::string synced;  // what a cut leaves
  };
  using Names = std::map<std::string, std::shared_ptr<File>>;
  struct Opened {
    std::shared_ptr<File> file;
    bool isFolder = false;
    bool isWritable = false;
    bool isLocked = false;
    std::size_t at = 0;
  };

  static int Failure(int code) {
    errno = code;
    return -1;
  }
  static bool IsFolder(std::string_view path) {
    return path == kFolder || path == std::string(kFolder) + "/";
  }
  // The name within the data folder, if the path lies there.
  static std::optional<std::string> NameIn(const char* path) {
    const std::filesystem::path whole(path);
    if (whole.parent_path() != kFolder || !whole.has_filename()) return std::nullopt;
    return whole.filename().string();
  }

  std::shared_ptr<File> Find(const char* path) const {
    const auto name = NameIn(path);
    const auto found = name ? names_.find(*name) : names_.end();
    return found == names_.end() ? nullptr : found->second;
  }
  Opened* OpenedAs(int descriptor) {
    const auto found = open_.find(descriptor);
    return found == open_.end() ? nullptr : &found->second;
  }
  int Descriptor(Opened opened) {
    open_[nextDescriptor_] = std::move(opened);
    return nextDescriptor_++;
  }

  // False once the power is gone; this step may be the one that cuts it.
  bool Step() {
    if (stepsToCut_ && steps == *stepsToCut_) isCut = true;
    if (isCut) return false;
    ++steps;
    return true;
  }

  Names names_, syncedNames_;
  std::map<int, Opened> open_;
  int nextDescriptor_ = 3;
  std::optional<int> stepsToCut_;
};

// The game's files through the real disk code, on a simulated disk that the files own.
class SimulatedDiskFiles final : public Files {
 public:
  SimulatedDisk disk;

  bool Exists(const std::string& name) override { return files_.Exists(name); }
  std::string Read(const std::string& name) override { return files_.Read(name); }
  void Write(const std::string& name, std::string_view bytes) override { files_.Write(name, bytes); }
  void Move(const std::string& from, const std::string& to) override { files_.Move(from, to); }
  void Delete(const std::string& name) override { files_.Delete(name); }

 private:
  DiskFiles files_{std::filesystem::path(SimulatedDisk::kFolder), disk};
};

}  // namespace engine
