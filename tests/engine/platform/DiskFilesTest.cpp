#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/base/Errors.h"
#include "support/PipeEnds.h"
#include "support/SimulatedDisk.h"

namespace engine {
namespace {

using Folder = std::map<std::string, std::string>;
using Survival = SimulatedDisk::Survival;

// What each change promises once it has returned, whatever the power does next; cut while it runs, a
// move or a delete leaves the folder as it was or as it would be, and a write may leave its file absent,
// as it was, or with part of its new bytes.
TEST(DiskFiles, WhatAChangeDidOutlivesAPowerCutOnceItReturns) {
  const Folder before{{"a", "old a"}, {"b", "old b"}};
  struct Change {
    const char* what;
    std::function<void(Files&)> make;
    Folder after;
    bool isWrite = false;
  };
  const Change changes[] = {
      {"overwrite", [](Files& files) { files.Write("a", "new a"); }, {{"a", "new a"}, {"b", "old b"}}, true},
      {"create",
       [](Files& files) { files.Write("c", "new c"); },
       {{"a", "old a"}, {"b", "old b"}, {"c", "new c"}},
       true},
      {"move over", [](Files& files) { files.Move("a", "b"); }, {{"b", "old a"}}},
      {"move", [](Files& files) { files.Move("a", "c"); }, {{"b", "old b"}, {"c", "old a"}}},
      {"delete", [](Files& files) { files.Delete("a"); }, {{"b", "old b"}}},
  };
  SimulatedDiskFiles files;
  SimulatedDisk& disk = files.disk;
  for (const Change& change : changes) {
    for (const Survival survival : SimulatedDisk::kSurvivals) {
      for (int step = 0, isCut = true; isCut; ++step) {
        SCOPED_TRACE(
            fmt::format("{}, survival {}, cut at step {}", change.what, static_cast<int>(survival), step));
        disk.Load(before);
        disk.CutAt(step);
        try {
          change.make(files);
        } catch (const FileError&) {
        }
        isCut = disk.isCut;
        disk.CutNow();
        disk.PowerOn(survival);
        const Folder found = disk.Files();
        if (!isCut) {
          ASSERT_EQ(found, change.after);
        } else if (found != before && found != change.after) {
          ASSERT_TRUE(change.isWrite);
          ASSERT_EQ(found.size(), change.after.size());
          for (const auto& [name, bytes] : found)
            ASSERT_TRUE((before.contains(name) && before.at(name) == bytes) ||
                        change.after.at(name).starts_with(bytes))
                << name;
        }
      }
    }
  }
}

// Only a missing file is absent: a look that fails otherwise may hide a save.
TEST(DiskFiles, ALookThatFailsIsNoMissingFile) {
  SimulatedDiskFiles files;
  files.disk.Load({{"a", "bytes"}});
  EXPECT_TRUE(files.Exists("a"));
  EXPECT_FALSE(files.Exists("b"));
  files.disk.CutNow();
  EXPECT_THROW(files.Exists("a"), FileError);
  EXPECT_THROW(files.Exists("b"), FileError);
}

// A pipe, a device, a socket or a folder under a file's name: reading or writing it fails at once, and
// leaves it as it was.
TEST(DiskFiles, ANameHeldByWhatIsNoPlainFileIsRefusedAtOnce) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("gridhold-kinds-{}", getpid());
  std::filesystem::remove_all(folder);
  DiskFiles files(folder);
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/null", folder / "device");
  std::filesystem::create_directory(folder / "folder");
  const int socketEnd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{.sun_family = AF_UNIX};
  const std::string socketPath = (folder / "socket").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(bind(socketEnd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  for (const std::string name : {"pipe", "device", "folder", "socket"}) {
    SCOPED_TRACE(name);
    const auto kind = std::filesystem::symlink_status(folder / name).type();
    const PipeEnds otherEnds(folder / "pipe");
    EXPECT_TRUE(files.Exists(name));
    EXPECT_THAT([&] { files.Read(name); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr((folder / name).string())));
    EXPECT_THROW(files.Write(name, "bytes"), FileError);
    EXPECT_EQ(std::filesystem::symlink_status(folder / name).type(), kind);
    EXPECT_FALSE(otherEnds.WasWaitedFor());
  }
  close(socketEnd);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
