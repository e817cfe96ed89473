#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/base/Errors.h"
#include "engine/platform/Preferences.h"

namespace engine {
namespace {

TEST(Preferences, SurviveAnyDamageOfOneFileAndThenOfTheOther) {
  MemoryFiles good;
  Preferences written(good);
  written.Set("version", 67);
  written.Set("volume", 0.35f);
  written.Set("whole", 1.f);
  written.Set("mark", std::string("123"));
  ASSERT_EQ(good.contents.size(), 2u);

  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes[bytes.find(": 67") + 2] = '5'; },
      [](std::string& bytes) { bytes = std::string(100'000, '['); },
  };
  for (const auto& damage : damages) {
    MemoryFiles files = good;
    for (const auto& [name, bytes] : good.contents) {
      damage(files.contents[name]);
      const Preferences read(files);
      EXPECT_EQ(read.Get("version", 0), 67);
      EXPECT_EQ(read.Get("volume", 0.f), 0.35f);
      EXPECT_EQ(read.Get("whole", 0.f), 1.f);
      EXPECT_EQ(read.Get<std::string>("mark", ""), "123");
      EXPECT_EQ(read.Get("mark", -1), -1);
    }
  }
}

TEST(DiskFiles, KeepWhatWasWrittenAndReportFailures) {
  const auto folder = std::filesystem::temp_directory_path() / ("gridhold-files-" + std::to_string(getpid()));
  DiskFiles files(folder / "deep");
  files.Write("a", std::string("x\0y", 3));
  files.Move("a", "b");
  files.Delete("a");
  EXPECT_FALSE(files.Exists("a"));
  EXPECT_EQ(files.Read("b"), std::string("x\0y", 3));
  EXPECT_THROW(files.Read("a"), FileError);
  EXPECT_THROW(files.Move("a", "b"), FileError);
  EXPECT_THROW(DiskFiles(folder / "deep" / "b"), FileError);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
