// Files in memory, on which a chosen operation can be made to fail.
#pragma once

#include <functional>
#include <optional>
#include <set>

#include "engine/base/Errors.h"
#include "engine/platform/Files.h"

namespace engine {

class FaultyFiles : public MemoryFiles {
 public:
  enum class Fault {
    Fails,       // that one operation fails
    FailsLate,   // it takes effect, and then reports a failure
    StopsThere,  // neither it nor any later one happens, as when the program is killed
  };

  // A write that fails leaves half of its bytes behind.
  void Arm(Fault fault, int afterOperations) { fault_ = fault, left_ = afterOperations, hasStruck = false; }
  void Disarm() { left_.reset(); }
  bool hasStruck = false;
  // While it holds, every write fails as on a full disk, with part of its bytes on it; the rest works.
  bool isFull = false;
  // Files that are there, and whose every read fails as on a failing disk.
  std::set<std::string> unreadable;

  std::string Read(const std::string& name) override {
    if (unreadable.contains(name)) throw FileError("cannot read " + name + ": Input/output error");
    Operate([] {});
    return MemoryFiles::Read(name);
  }
  void Write(const std::string& name, std::string_view bytes) override {
    if (isFull) {
      MemoryFiles::Write(name, bytes.substr(0, bytes.size() / 2));
      throw DiskFullError("no space left on the disk");
    }
    if (left_ == 0) MemoryFiles::Write(name, bytes.substr(0, bytes.size() / 2));
    Operate([&] { MemoryFiles::Write(name, bytes); });
  }
  void Move(const std::string& from, const std::string& to) override {
    Operate([&] { MemoryFiles::Move(from, to); });
  }
  void Delete(const std::string& name) override {
    Operate([&] { MemoryFiles::Delete(name); });
  }

 private:
  void Operate(const std::function<void()>& effect) {
    const bool strikes = left_ && ((*left_)-- == 0 || (hasStruck && fault_ == Fault::StopsThere));
    if (!strikes || fault_ == Fault::FailsLate) effect();
    if (!strikes) return;
    hasStruck = true;
    throw FileError("the disk failed");
  }

  Fault fault_ = Fault::Fails;
  std::optional<int> left_;
};

}  // namespace engine
