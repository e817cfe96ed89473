/*
 * Damages, removes or blocks the two files in which Preferences keeps its values, and checks what
 * a new Preferences makes of them. Opening is itself a step that changes files: it repairs a bad
 * copy from the good one, or sets bad copies aside when none is good. Most of this runs on files
 * in memory, whose contents the tests edit directly between one opening and the next. The last
 * test uses a real folder.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/base/Errors.h"
#include "engine/platform/Preferences.h"
#include "support/FaultyFiles.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Preferences, SurviveAnyDamageOfOneFileAndThenOfTheOther) {
  MemoryFiles good;
  Preferences written(good);
  written.Set("version", 67);
  written.Set("volume", 0.35f);
  written.Set("whole", 1.f);
  // A string of digits must stay a string: read as a number below, it gives the fallback.
  written.Set("mark", std::string("123"));
  ASSERT_EQ(good.contents.size(), 2u);

  // The third damage turns 67 into 57, which still parses, so parsing alone cannot tell a good
  // copy. The last is nested 100,000 deep, enough to exhaust the stack of a parser that recurses
  // without a limit.
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes[bytes.find(": 67") + 2] = '5'; },
      [](std::string& bytes) { bytes = std::string(100'000, '['); },
  };
  for (const auto& damage : damages) {
    MemoryFiles files = good;
    for (const auto& [name, bytes] : good.contents) {
      // The damage adds up in the same files: in the second round the first file is good only if
      // the opening before has repaired it.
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

// Both copies there and neither good: the values are lost, which is not the same as never set. What was
// there is kept where no write reaches it, and the log names it once.
TEST(Preferences, BothCopiesDamagedAreKeptAsideAndToldApartFromAFirstStart) {
  MemoryFiles good;
  Preferences(good).Set("version", 67);
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x04; },
      [](std::string& bytes) { bytes.clear(); },
  };
  for (const auto& damage : damages) {
    for (const bool isCopyThere : {true, false}) {
      TestPlatform platform;
      auto files = std::make_unique<MemoryFiles>(good);
      for (auto& [name, bytes] : files->contents) damage(bytes);
      if (!isCopyThere) files->contents.erase("preferences_copy.json");
      const auto damaged = files->contents;
      platform.dataFiles = std::move(files);

      Runtime runtime(platform);
      EXPECT_TRUE(runtime.preferences().WereDamaged());
      EXPECT_FALSE(runtime.preferences().Has("version"));
      auto& left = static_cast<MemoryFiles&>(platform.files()).contents;
      // An equal count means that the damaged files were moved rather than copied, and that no
      // fresh ones were written yet.
      EXPECT_EQ(left.size(), damaged.size());
      for (const auto& [name, bytes] : damaged) EXPECT_EQ(left[DamagedName(name)], bytes) << name;
      EXPECT_THAT(platform.errors, ElementsAre(HasSubstr("preferences.json")));
      EXPECT_TRUE(Preferences(platform.files()).WereDamaged()) << "while nothing was written since";

      // The first write ends the damaged state for later openings, but must not touch what was set
      // aside.
      runtime.preferences().Set("version", 67);
      EXPECT_FALSE(Preferences(platform.files()).WereDamaged());
      EXPECT_EQ(Preferences(platform.files()).Get("version", 0), 67);
      for (const auto& [name, bytes] : damaged) EXPECT_EQ(left[DamagedName(name)], bytes) << name;
    }
  }

  TestPlatform firstStart;
  Runtime runtime(firstStart);
  EXPECT_FALSE(runtime.preferences().WereDamaged());
  EXPECT_THAT(firstStart.errors, testing::IsEmpty());
}

// A copy that is there and will not be read now may be the only good one: nothing may start afresh over
// it, whatever the other copy is.
TEST(Preferences, ACopyThatCannotBeReadWithoutAGoodOneRefusesToStart) {
  FaultyFiles files;
  Preferences(files).Set("version", 67);
  const auto written = files.contents;
  for (const std::string unreadable : {"preferences.json", "preferences_copy.json"}) {
    for (const char* other : {"absent", "damaged"}) {
      SCOPED_TRACE(unreadable + ", the other " + other);
      files.contents = written;
      files.unreadable = {unreadable};
      const std::string otherName =
          unreadable == "preferences.json" ? "preferences_copy.json" : "preferences.json";
      if (other == std::string("absent")) files.contents.erase(otherName);
      // This parses, but does not count as a good copy.
      if (other == std::string("damaged")) files.contents[otherName] = "{}";
      const auto before = files.contents;
      EXPECT_THROW(Preferences{files}, FileError);
      // Refusing must leave everything in place: no repair, no setting aside, no fresh file.
      EXPECT_EQ(files.contents, before);
    }
  }
}

TEST(DiskFiles, KeepWhatWasWrittenAndReportFailures) {
  const auto folder = std::filesystem::temp_directory_path() / ("gridhold-files-" + std::to_string(getpid()));
  DiskFiles files(folder / "deep");
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  files.Write("a", std::string("x\0y", 3));
  files.Move("a", "b");
  // The move has already taken "a" away, so this also checks that deleting an absent file is no
  // error.
  files.Delete("a");
  EXPECT_FALSE(files.Exists("a"));
  EXPECT_EQ(files.Read("b"), std::string("x\0y", 3));
  EXPECT_THROW(files.Read("a"), FileError);
  EXPECT_THROW(files.Move("a", "b"), FileError);
  // "b" is a plain file, so it cannot serve as a folder.
  EXPECT_THROW(DiskFiles(folder / "deep" / "b"), FileError);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
