/*
 * Checks what the progress store does when the disk refuses its writes. A file size limit cuts
 * real writes short in a temporary folder, and a simulated disk returns chosen error numbers. A
 * refused save waits, is reported in the errors and is tried again as `Seconds` passes; a new
 * launch then shows what reached the files.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "data/files/SaveJournal.h"
#include "data/progress/DataMainManager.h"
#include "support/RuntimeTest.h"
#include "support/SimulatedDisk.h"

namespace game {
namespace {

// While it lives, the system takes only the first bytes of every file.
class ShortWrites {
 public:
  // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write come back short or fail. The limit holds for the whole process, so keep the scope small.
  ShortWrites() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    // Only the soft limit drops: a process without privileges could not raise the hard one again.
    const rlimit tight{.rlim_cur = 40, .rlim_max = limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~ShortWrites() {
    // The limit goes back before the handler, or a write between the two could end the process.
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit limit_{};
};

class FullDiskTest : public RuntimeTest {
 protected:
  FullDiskTest() {
    runtime.reset();
    platform.dataFiles = std::make_unique<DiskFiles>(folder);
  }
  ~FullDiskTest() override { std::filesystem::remove_all(folder); }

  IDataMainManager& Launch() {
    Restart();
    auto& progress = Spawn().Add<DataMainManager>();
    Frames();
    return progress;
  }

  const std::filesystem::path folder = fmt::format("{}gridhold_full_disk_{}", testing::TempDir(), getpid());
};

TEST_F(FullDiskTest, AShortWriteKeepsTheOldSaveUntilThereIsRoomForTheNewOne) {
  for (const bool isFreed : {false, true}) {
    IDataMainManager& progress = Launch();
    progress.SetDataMain(DataMainPeremen::Meta_Gem, 10, true);
    {
      ShortWrites full;
      progress.SetDataMain(DataMainPeremen::Meta_Gem, 20, true);
      Seconds(3);
    }
    // Said once, however often it is tried.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("DataMain.bin was not saved")));
    // A launch does not land what was waiting. Without this time for another try after room is
    // back, the next run finds 10.
    if (isFreed) Seconds(1.1);
    EXPECT_EQ(Launch().Get<int>(DataMainPeremen::Meta_Gem), isFreed ? 20 : 10);
  }
}

TEST_F(FullDiskTest, AFirstStartThatCannotWriteGoesOnAndWritesOnceThereIsRoom) {
  {
    ShortWrites full;
    Launch().SetDataMain(DataMainPeremen::Meta_Gem, 20, true);
  }
  EXPECT_EQ(TakeErrors().size(), 1u);
  Seconds(1.1);
  EXPECT_TRUE(IsEverythingSaved());
  EXPECT_EQ(Launch().Get<int>(DataMainPeremen::Meta_Gem), 20);
  EXPECT_EQ(runtime->preferences().Get("VERSION_DATA_MAIN", 0), 67);
}

TEST_F(FullDiskTest, AVersionKeyThatCouldNotBeWrittenGoesWithTheNextSave) {
  Restart();
  auto& progress = Spawn().Add<DataMainManager>();
  // The comma keeps the temporary alive until the statement ends, so `Frames` runs under the
  // limit. As two statements, the limit would be gone before `Frames` began.
  ShortWrites(), Frames();
  EXPECT_EQ(TakeErrors().size(), 1u);
  progress.SetDataMain(DataMainPeremen::Meta_Gem, 20, true);
  // Finding 20 shows that the version landed too, as a start without it would begin afresh.
  EXPECT_EQ(Launch().Get<int>(DataMainPeremen::Meta_Gem), 20);
}

TEST_F(FullDiskTest, AVersionKeyThatCouldNotBeWrittenIsTriedAgainByItself) {
  Restart();
  Spawn().Add<DataMainManager>();
  ShortWrites(), Frames();
  EXPECT_EQ(TakeErrors().size(), 1u);
  // Nothing is saved here, so only the passing of time can bring the retry.
  Seconds(1.1);
  Restart();
  EXPECT_EQ(runtime->preferences().Get("VERSION_DATA_MAIN", 0), 67);
}

// Room on a disk is what a player can make; a failing disk is beyond them. So only a refusal for want of
// room counts as a full disk, and every refusal as refused, for as long as something waits; a group that
// waits to land together after it is neither.
TEST_F(FullDiskTest, OnlyASaveRefusedForWantOfRoomWaitsForRoom) {
  runtime.reset();
  auto& files =
      dynamic_cast<SimulatedDiskFiles&>(*(platform.dataFiles = std::make_unique<SimulatedDiskFiles>()));
  for (const int error : {ENOSPC, EDQUOT, EIO}) {
    SCOPED_TRACE(std::strerror(error));
    const bool isFull = error != EIO;
    IDataMainManager& progress = Launch();
    const SaveJournal& journal = SaveJournal::Of();
    EXPECT_FALSE(journal.IsWaitingForRoom());
    files.disk.writeError = error;
    progress.SetDataMain(DataMainPeremen::Meta_Gem, 20, true);
    Seconds(2.5);
    EXPECT_EQ(journal.IsWaitingForRoom(), isFull);
    EXPECT_TRUE(journal.IsRefused());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("DataMain.bin was not saved")));
    files.disk.writeError = 0;
    Seconds(1.1);
    EXPECT_TRUE(IsEverythingSaved());
    EXPECT_FALSE(journal.IsWaitingForRoom() || journal.IsRefused());
    // The group stays open to the end of the loop body, so the 30 still waits while the journal is
    // asked.
    SaveTogether together;
    progress.SetDataMain(DataMainPeremen::Meta_Gem, 30, true);
    EXPECT_FALSE(journal.IsWaitingForRoom() || journal.IsRefused());
  }
}

}  // namespace
}  // namespace game
