#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/Errors.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
  std::string what = fmt::format("cannot {} {}: {}", action, path.string(), std::strerror(code));
  if (code == ENOSPC || code == EDQUOT) throw DiskFullError(std::move(what));
  throw FileError(std::move(what));
}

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
};

class OpenFile {
 public:
  OpenFile(SystemCalls& system, fs::path path, int flags)
      : system_(system),
        path_(std::move(path)),
        descriptor_(system_.Open(path_.c_str(), flags | O_CLOEXEC, 0600)) {
    if (descriptor_ < 0) Fail("open", path_);
  }
  // Opening does not wait for the other end of a pipe, so that a name held by one fails here.
  static OpenFile Plain(SystemCalls& system, fs::path path, int flags) {
    OpenFile file(system, std::move(path), flags | O_NONBLOCK);
    struct stat status {};
    if (system.Stat(file.descriptor_, status) != 0) Fail("look at", file.path_);
    if (!S_ISREG(status.st_mode)) {
      throw FileError(fmt::format("cannot use {}: it is not a plain file", file.path_.string()));
    }
    return file;
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile(OpenFile&& other) noexcept
      : system_(other.system_),
        path_(std::move(other.path_)),
        descriptor_(std::exchange(other.descriptor_, -1)) {}
  ~OpenFile() {
    if (descriptor_ >= 0) system_.Close(descriptor_);
  }

  std::string ReadAll() {
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const std::ptrdiff_t count = system_.Read(descriptor_, chunk.data(), chunk.size())) {
      if (count < 0 && errno != EINTR) Fail("read", path_);
      if (count > 0) bytes.append(chunk.data(), count);
      if (bytes.size() > Files::kLargestFile) Fail("read", path_, EFBIG);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const std::ptrdiff_t count = system_.Write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write", path_);
      // A disk that takes nothing, and says no more, would keep this loop going for ever.
      if (count == 0) Fail("write", path_, ENOSPC);
      if (count > 0) bytes.remove_prefix(count);
    }
  }

  void SyncAndClose() {
    if (system_.Sync(descriptor_) != 0) Fail("sync", path_);
    if (system_.Close(std::exchange(descriptor_, -1)) != 0) Fail("close", path_);
  }

 private:
  SystemCalls& system_;
  fs::path path_;
  int descriptor_;
};

}  // namespace

SystemCalls& SystemCalls::Posix() {
  static PosixCalls system;
  return system;
}

DiskFiles::DiskFiles(fs::path folder, SystemCalls& system) : folder_(std::move(folder)), system_(system) {
  std::error_code failure;
  system_.MakeFolders(folder_, failure);
  if (failure) Fail("make the data folder", folder_, failure.value());
  if (system_.Access(folder_.c_str(), W_OK | X_OK) != 0) Fail("write to the data folder", folder_);
}

bool DiskFiles::Exists(const std::string& name) {
  if (system_.Access((folder_ / name).c_str(), F_OK) == 0) return true;
  if (errno != ENOENT) Fail("look for", folder_ / name);
  return false;
}

std::string DiskFiles::Read(const std::string& name) {
  return OpenFile::Plain(system_, folder_ / name, O_RDONLY).ReadAll();
}

void DiskFiles::Write(const std::string& name, std::string_view bytes) {
  OpenFile file = OpenFile::Plain(system_, folder_ / name, O_WRONLY | O_CREAT | O_TRUNC);
  file.WriteAll(bytes);
  file.SyncAndClose();
  SyncFolder();
}

void DiskFiles::Move(const std::string& from, const std::string& to) {
  if (system_.Rename((folder_ / from).c_str(), (folder_ / to).c_str()) != 0) Fail("move", folder_ / from);
  SyncFolder();
}

void DiskFiles::Delete(const std::string& name) {
  if (system_.Unlink((folder_ / name).c_str()) == 0) return SyncFolder();
  if (errno != ENOENT) Fail("delete", folder_ / name);
}

void DiskFiles::SyncFolder() const { OpenFile(system_, folder_, O_RDONLY | O_DIRECTORY).SyncAndClose(); }

std::string DamagedName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return fmt::format("{}_damaged{}", name.substr(0, dot), dot == name.npos ? "" : name.substr(dot));
}

std::string MemoryFiles::Read(const std::string& name) {
  const auto file = contents.find(name);
  if (file == contents.end()) Fail("open", name, ENOENT);
  return file->second;
}

void MemoryFiles::Move(const std::string& from, const std::string& to) {
  auto file = contents.extract(from);
  if (!file) Fail("move", from, ENOENT);
  contents[to] = std::move(file.mapped());
}

}  // namespace engine
