/*
 * Keeps named files on disk or in memory behind one interface. DiskFiles makes each system call
 * through SystemCalls and turns failures into exceptions, while MemoryFiles reports a missing file
 * with the same error code. On disk a change is followed by a sync of the folder, because syncing
 * a file does not cover its directory entry. Since Write empties a file before filling it, old
 * contents survive a failure only if the new ones are written under another name and then moved
 * over.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/platform/OpenFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PosixCalls final : public SystemCalls {
 public:
  void MakeFolders(const fs::path& folder, std::error_code& failure) override {
    fs::create_directories(folder, failure);
  }
  int Access(const char* path, int mode) override { return access(path, mode); }
  int Open(const char* path, int flags, unsigned mode) override { return open(path, flags, mode); }
  int Stat(int descriptor, struct stat& status) override { return fstat(descriptor, &status); }
  std::ptrdiff_t Read(int descriptor, char* into, std::size_t count) override {
    return read(descriptor, into, count);
  }
  std::ptrdiff_t Write(int descriptor, const char* from, std::size_t count) override {
    return write(descriptor, from, count);
  }
  int Sync(int descriptor) override { return fsync(descriptor); }
  int Close(int descriptor) override { return close(descriptor); }
  int Rename(const char* from, const char* to) override { return rename(from, to); }
  int Unlink(const char* path) override { return unlink(path); }
  int Lock(int descriptor, int operation) override { return flock(descriptor, operation); }
};

}  // namespace

SystemCalls& SystemCalls::Posix() {
  // Lives until the program ends, as DiskFiles keeps only a reference to it.
  static PosixCalls system;
  return system;
}

DiskFiles::DiskFiles(fs::path folder, SystemCalls& system) : folder_(std::move(folder)), system_(system) {
  std::error_code failure;
  system_.MakeFolders(folder_, failure);
  // A folder that already exists is no failure here.
  if (failure) FailOn("make the data folder", folder_, failure.value());
  // Creating, renaming and deleting entries takes both write and search permission on the folder.
  if (system_.Access(folder_.c_str(), W_OK | X_OK) != 0) FailOn("write to the data folder", folder_);
}

bool DiskFiles::Exists(const std::string& name) {
  if (system_.Access((folder_ / name).c_str(), F_OK) == 0) return true;
  // Only ENOENT means no. Any other reason, such as a denied permission, leaves the answer unknown
  // and throws.
  if (errno != ENOENT) FailOn("look for", folder_ / name);
  return false;
}

std::string DiskFiles::Read(const std::string& name) {
  return OpenFile::Plain(system_, folder_ / name, O_RDONLY).ReadAll();
}

void DiskFiles::Write(const std::string& name, std::string_view bytes) {
  // O_TRUNC drops the old contents at once, before the first new byte is written.
  OpenFile file = OpenFile::Plain(system_, folder_ / name, O_WRONLY | O_CREAT | O_TRUNC);
  file.WriteAll(bytes);
  file.SyncAndClose();
  SyncFolder();
}

void DiskFiles::Move(const std::string& from, const std::string& to) {
  if (system_.Rename((folder_ / from).c_str(), (folder_ / to).c_str()) != 0) FailOn("move", folder_ / from);
  // The rename is atomic, but it may be lost in a power cut until the folder is synced.
  SyncFolder();
}

void DiskFiles::Delete(const std::string& name) {
  // A file that was not there changes nothing, so only a real removal syncs the folder.
  if (system_.Unlink((folder_ / name).c_str()) == 0) return SyncFolder();
  if (errno != ENOENT) FailOn("delete", folder_ / name);
}

void DiskFiles::SyncFolder() const { OpenFile(system_, folder_, O_RDONLY | O_DIRECTORY).SyncAndClose(); }

// Splits at the last dot: "a.b.bin" becomes "a.b_damaged.bin", and "save" without a dot becomes
// "save_damaged".
std::string DamagedName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return fmt::format("{}_damaged{}", name.substr(0, dot), dot == name.npos ? "" : name.substr(dot));
}

std::string MemoryFiles::Read(const std::string& name) {
  const auto file = contents.find(name);
  if (file == contents.end()) FailOn("open", name, ENOENT);
  return file->second;
}

void MemoryFiles::Move(const std::string& from, const std::string& to) {
  // Extracting first lets a file be moved onto its own name without being lost; an existing target
  // is overwritten, as on disk.
  auto file = contents.extract(from);
  if (!file) FailOn("move", from, ENOENT);
  contents[to] = std::move(file.mapped());
}

}  // namespace engine
