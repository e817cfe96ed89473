#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Errors.h"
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

}  // namespace
}  // namespace engine
