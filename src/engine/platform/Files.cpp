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
  throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), std::strerror(code)));
}

class OpenFile {
 public:
  OpenFile(fs::path path, int flags)
      : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, 0600)) {
    if (descriptor_ < 0) Fail("open", path_);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  std::string ReadAll() {
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const ssize_t count = read(descriptor_, chunk.data(), chunk.size())) {
      if (count < 0 && errno != EINTR) Fail("read", path_);
      if (count > 0) bytes.append(chunk.data(), count);
      if (bytes.size() > Files::kLargestFile) Fail("read", path_, EFBIG);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write", path_);
      // A disk that takes nothing, and says no more, would keep this loop going for ever.
      if (count == 0) Fail("write", path_, ENOSPC);
      if (count > 0) bytes.remove_prefix(count);
    }
  }

  void SyncAndClose() {
    if (fsync(descriptor_) != 0) Fail("sync", path_);
    if (close(std::exchange(descriptor_, -1)) != 0) Fail("close", path_);
  }

 private:
  fs::path path_;
  int descriptor_;
};

}  // namespace

DiskFiles::DiskFiles(fs::path folder) : folder_(std::move(folder)) {
  std::error_code failure;
  fs::create_directories(folder_, failure);
  if (failure) Fail("make the data folder", folder_, failure.value());
  if (access(folder_.c_str(), W_OK | X_OK) != 0) Fail("write to the data folder", folder_);
}

bool DiskFiles::Exists(const std::string& name) {
  if (access((folder_ / name).c_str(), F_OK) == 0) return true;
  if (errno != ENOENT) Fail("look for", folder_ / name);
  return false;
}

std::string DiskFiles::Read(const std::string& name) { return OpenFile(folder_ / name, O_RDONLY).ReadAll(); }

void DiskFiles::Write(const std::string& name, std::string_view bytes) {
  OpenFile file(folder_ / name, O_WRONLY | O_CREAT | O_TRUNC);
  file.WriteAll(bytes);
  file.SyncAndClose();
  SyncFolder();
}

void DiskFiles::Move(const std::string& from, const std::string& to) {
  if (rename((folder_ / from).c_str(), (folder_ / to).c_str()) != 0) Fail("move", folder_ / from);
  SyncFolder();
}

void DiskFiles::Delete(const std::string& name) {
  if (unlink((folder_ / name).c_str()) == 0) return SyncFolder();
  if (errno != ENOENT) Fail("delete", folder_ / name);
}

void DiskFiles::SyncFolder() const { OpenFile(folder_, O_RDONLY | O_DIRECTORY).SyncAndClose(); }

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
