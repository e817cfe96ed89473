// The files of the game's data folder, by plain name. Every operation that changes something is on
// the disk when it returns, and every failure throws FileError: DiskFullError where there is no room.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class Files {
 public:
  // No file of ours comes near it, so a larger one is damaged and is not read.
  static constexpr std::size_t kLargestFile = 16 << 20;

  virtual ~Files() = default;

  virtual bool Exists(const std::string& name) = 0;
  virtual std::string Read(const std::string& name) = 0;
  // Creates or overwrites in place: a failure can leave any part of the bytes behind.
  virtual void Write(const std::string& name, std::string_view bytes) = 0;
  // Replaces `to` in one step.
  virtual void Move(const std::string& from, const std::string& to) = 0;
  // A missing file is no failure.
  virtual void Delete(const std::string& name) = 0;
};

// What the disk files ask of the system, each call as POSIX has it: -1, and the reason in errno, on a
// failure. The machine's own are the default; a test puts a disk of its own under the same code.
class SystemCalls {
 public:
  static SystemCalls& Posix();

  virtual ~SystemCalls() = default;

  virtual void MakeFolders(const std::filesystem::path& folder, std::error_code& failure) = 0;
  virtual int Access(const char* path, int mode) = 0;
  virtual int Open(const char* path, int flags, unsigned mode) = 0;
  virtual int Stat(int descriptor, struct stat& status) = 0;
  virtual std::ptrdiff_t Read(int descriptor, char* into, std::size_t count) = 0;
  virtual std::ptrdiff_t Write(int descriptor, const char* from, std::size_t count) = 0;
  virtual int Sync(int descriptor) = 0;
  virtual int Close(int descriptor) = 0;
  virtual int Rename(const char* from, const char* to) = 0;
  virtual int Unlink(const char* path) = 0;
  // An advisory lock on an open file, as flock(2) takes it.
  virtual int Lock(int descriptor, int operation) = 0;
};

// Where a damaged copy of `name` is kept, beside it: "a_damaged.bin" for "a.bin".
std::string DamagedName(std::string_view name);

// A name that something other than a plain file holds (a pipe, a device, a socket, a folder) cannot be
// read or written: it fails at once, where a pipe would wait for ever.
class DiskFiles final : public Files {
 public:
  // Makes the folder if needed, and throws unless it can be written to.
  explicit DiskFiles(std::filesystem::path folder, SystemCalls& system = SystemCalls::Posix());

  bool Exists(const std::string& name) override;
  std::string Read(const std::string& name) override;
  void Write(const std::string& name, std::string_view bytes) override;
  void Move(const std::string& from, const std::string& to) override;
  void Delete(const std::string& name) override;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  void SyncFolder() const;

  std::filesystem::path folder_;
  SystemCalls& system_;
};

class MemoryFiles : public Files {
 public:
  std::map<std::string, std::string> contents;

  bool Exists(const std::string& name) override { return contents.contains(name); }
  std::string Read(const std::string& name) override;
  void Write(const std::string& name, std::string_view bytes) override { contents[name] = bytes; }
  void Move(const std::string& from, const std::string& to) override;
  void Delete(const std::string& name) override { contents.erase(name); }
};

}  // namespace engine
