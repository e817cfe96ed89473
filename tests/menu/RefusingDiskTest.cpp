#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "data/files/SaveJournal.h"
#include "menu/MenuTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A disk that will not write, though it has room: turned read-only, failing, or with a name that only a
// write reaches held by a folder. The game waits as on a full disk, and the screen says that it cannot
// save, until what waited lands.
class RefusingDisk : public MenuTest {
 protected:
  ~RefusingDisk() override { std::filesystem::remove_all(folder_); }

  // Starts the game anew past the tutorial, in a folder of the real disk.
  void OnARealFolder() {
    runtime.reset();
    platform.dataFiles = std::make_unique<DiskFiles>(folder_);
    LaunchPastTutorial();
  }
  // Whatever held the name before is gone.
  void HoldByAFolder(const std::string& name) {
    std::filesystem::remove(folder_ / name);
    std::filesystem::create_directory(folder_ / name);
  }
  void Free(const std::string& name) { std::filesystem::remove(folder_ / name); }
  // The refusal is logged once, and what waited lands within a second, and the line goes.
  void ExpectItLands(std::string_view refused) {
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(refused)));
    Seconds(1.1);
    EXPECT_TRUE(IsEverythingSaved());
    Seconds(0.3);
    EXPECT_FALSE(SaysTheGameCannotSave());
  }
  // Once the line has faded in.
  void ExpectTheLine() {
    Seconds(0.3);
    EXPECT_FALSE(IsEverythingSaved());
    EXPECT_TRUE(SaysTheGameCannotSave());
    EXPECT_FALSE(SaysTheDiskIsFull());
  }

  const std::filesystem::path folder_ =
      fmt::format("{}gridhold_refusing_disk_{}", testing::TempDir(), getpid());
};

enum class Refusal { ReadOnly, Failing, FolderAtOld };

std::string NameOf(const testing::TestParamInfo<Refusal>& refusal) {
  constexpr std::array kNames{"ReadOnly", "Failing", "FolderAtOld"};
  return kNames.at(static_cast<int>(refusal.param));
}

class ARefusedChest : public RefusingDisk, public testing::WithParamInterface<Refusal> {};

// A chest unlocked while the disk refuses waits, and the line says so over every screen until it lands.
TEST_P(ARefusedChest, MakesTheScreenSayTheGameCannotSaveUntilItLands) {
  constexpr std::string_view kOld = "ChestPlaceSave_old.bin";
  SimulatedDisk* disk = nullptr;
  if (GetParam() == Refusal::FolderAtOld) {
    OnARealFolder();
  } else {
    disk = &OnASimulatedDisk();
  }
  Place(0).AddChest(1);
  Service<DataChestMM>().Save_ChestSave(false);
  Enter();
  Touch("chest0");
  switch (GetParam()) {
    case Refusal::ReadOnly: disk->writeError = EROFS; break;
    case Refusal::Failing: disk->writeError = EIO; break;
    case Refusal::FolderAtOld: HoldByAFolder(std::string(kOld)); break;
  }
  Touch("unlock");
  Seconds(3);
  ExpectTheLine();
  Touch("tab_cards");
  if (GetParam() == Refusal::ReadOnly) Shoot("not_saved_cards");
  EXPECT_TRUE(IsOpen(TypeWind::Meta_Cards));
  EXPECT_TRUE(SaysTheGameCannotSave());

  if (disk) disk->writeError = 0;
  if (!disk) Free(std::string(kOld));
  ExpectItLands("ChestPlaceSave.bin was not saved");
  Relaunch();
  EXPECT_TRUE(Place(0).Holds(StatusChest::processOpen));
}

INSTANTIATE_TEST_SUITE_P(Of, ARefusedChest,
                         testing::Values(Refusal::ReadOnly, Refusal::Failing, Refusal::FolderAtOld), NameOf);

// The words follow the latest refusal while the line stays up.
TEST_F(RefusingDisk, TheWordsSayWhyTheDiskLastRefused) {
  SimulatedDisk& disk = OnASimulatedDisk();
  Place(0).AddChest(1);
  Service<DataChestMM>().Save_ChestSave(false);
  Enter();
  Touch("chest0");
  disk.writeError = ENOSPC;
  Touch("unlock");
  Seconds(0.5);
  EXPECT_TRUE(SaysTheDiskIsFull());
  for (const int error : {EIO, ENOSPC, EROFS}) {
    SCOPED_TRACE(std::strerror(error));
    disk.writeError = error;
    Seconds(1.1);
    EXPECT_EQ(SaysTheDiskIsFull(), error == ENOSPC);
    EXPECT_EQ(SaysTheGameCannotSave(), error != ENOSPC);
  }
  disk.writeError = 0;
  ExpectItLands("ChestPlaceSave.bin was not saved");
}

// A won match's booking goes through the journal first.
TEST_F(RefusingDisk, ABookingWaitsWithTheLineWhileTheJournalsNameIsHeld) {
  OnARealFolder();
  HandOverWin(1);
  HoldByAFolder("Journal_new.bin");
  Enter();
  Seconds(5);
  ExpectTheLine();
  Free("Journal_new.bin");
  ExpectItLands("were not saved");
  FinishSequence();
  Relaunch();
  EXPECT_EQ(Get(STAT_countWin), 1);
}

// A first start writes the preferences once its stores are in place; the curtain stays closed with the line
// over it, and the tutorial comes once they are written.
TEST_F(RefusingDisk, AFirstStartWaitsOnTheCurtainWithTheLine) {
  runtime.reset();
  std::filesystem::create_directories(folder_ / "preferences_new.json");
  platform.dataFiles = std::make_unique<DiskFiles>(folder_);
  Launch();
  Seconds(5);
  Shoot("not_saved_first_start");
  EXPECT_NE(runtime->tree().CurrentSceneIndex(), kMatchScene);
  ExpectTheLine();
  Free("preferences_new.json");
  ExpectItLands("The preferences were not saved");
  AwaitScene(kMatchScene);
}

}  // namespace
}  // namespace game
