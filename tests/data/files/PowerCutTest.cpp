#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "content/run/Stores.h"
#include "data/arenas/DataArenaMM.h"
#include "data/progress/DataMainManager.h"
#include "support/PipeEnds.h"
#include "support/RuntimeTest.h"
#include "support/SimulatedDisk.h"
#include "support/StandInTables.h"

namespace game {
namespace {

using testing::AnyOf;
using Survival = SimulatedDisk::Survival;
using Folder = std::map<std::string, std::string>;
using Both = std::pair<int, int>;

const char* NameOf(Survival survival) {
  return survival == Survival::OnlySynced ? "only what was synced" : "the names but not their contents";
}

// The stores of a run, on the real disk code.
class StoresOnDiskTest : public RuntimeTest {
 protected:
  // A run that a cut stops as its stores load says why in the errors.
  void Launch() {
    Restart();
    try {
      Spawn([this](Node& run) { AddStores(run, tables); });
    } catch (const StoppedError&) {
      ASSERT_TRUE(runtime->HasStopped());
    }
    Frames();
  }

  void SaveGems(int gems) {
    runtime->tree().Root().Resolve<IDataMainManager>()->SetDataMain(DataMainPeremen::Meta_Gem, gems, true);
  }
  void SaveBoth(int gems, int wins) {
    SaveTogether together;
    SaveGems(gems);
    Arenas().Get_ArenaSave(1)->countWin = wins;
    Arenas().Save_ArenaSave();
  }
  DataArenaMM& Arenas() { return runtime->tree().Root().GetBelow<DataArenaMM>(); }
  Both Found() {
    return {runtime->tree().Root().Resolve<IDataMainManager>()->Get<int>(DataMainPeremen::Meta_Gem),
            Arenas().Get_ArenaSave(1)->countWin};
  }

  Tables tables = StandInTables();
};

// Over a simulated disk whose power a test cuts.
class PowerCutTest : public StoresOnDiskTest {
 protected:
  PowerCutTest() {
    runtime.reset();
    platform.dataFiles = std::make_unique<SimulatedDiskFiles>();
    Launch();
  }

  SimulatedDisk& disk() { return static_cast<SimulatedDiskFiles&>(platform.files()).disk; }

  // What a cut now leaves. The game ends with the power, so that it reaches the disk no more.
  Folder Survivors(Survival survival) {
    disk().CutNow();
    runtime.reset();
    TakeErrors();
    disk().PowerOn(survival);
    return disk().Files();
  }

  // From the files as they are now, starts the game and runs `act` with the power cut at each of its
  // steps in turn, and once after its last; hands `check` what the next start on what survived finds,
  // and whether the game had counted everything as saved before the cut.
  void CutAtEach(const std::function<void()>& act,
                 const std::function<void(Both found, bool isSaved)>& check) {
    const Folder start = disk().Files();
    for (const Survival survival : SimulatedDisk::kSurvivals) {
      for (int step = 0, isCut = true; isCut; ++step) {
        SCOPED_TRACE(fmt::format("{} survives a cut at step {}", NameOf(survival), step));
        disk().Load(start);
        Launch();
        disk().CutAt(step);
        act();
        isCut = disk().isCut;
        const bool isSaved = IsEverythingSaved();
        Survivors(survival);
        Launch();
        check(Found(), isSaved);
        if (HasFatalFailure()) return;
        ASSERT_THAT(TakeErrors(), testing::IsEmpty());
      }
    }
  }
};

TEST_F(PowerCutTest, ASaveComesBackOldOrNewAndNewOnceItLanded) {
  SaveGems(10);
  CutAtEach([&] { SaveGems(20); },
            [](Both found, bool isSaved) {
              ASSERT_THAT(found.first, AnyOf(10, 20));
              if (isSaved) ASSERT_EQ(found.first, 20);
            });
}

TEST_F(PowerCutTest, TwoStoresSavedTogetherComeBackTogetherOrNotAtAll) {
  SaveGems(10);
  CutAtEach([&] { SaveBoth(20, 7); },
            [](Both found, bool isSaved) {
              ASSERT_THAT(found, AnyOf(Both(10, 0), Both(20, 7)));
              if (isSaved) ASSERT_EQ(found, Both(20, 7));
            });
}

// A save that follows a group must not be rolled back by what is left of the group's journal, nor the
// group by what is left of the save.
TEST_F(PowerCutTest, ASaveAfterAGroupKeepsTheGroupAndComesBackOldOrNew) {
  SaveGems(10);
  bool isGroupSaved = false;
  CutAtEach(
      [&] {
        SaveBoth(20, 7);
        isGroupSaved = IsEverythingSaved();
        SaveGems(30);
      },
      [&](Both found, bool isSaved) {
        ASSERT_THAT(found, AnyOf(Both(10, 0), Both(20, 7), Both(30, 7)));
        if (isGroupSaved) ASSERT_NE(found, Both(10, 0));
        if (isSaved) ASSERT_EQ(found, Both(30, 7));
      });
}

// Whatever a cut leaves of a journal, the next start finishes it, and a cut during that is finished by
// the start after it.
TEST_F(PowerCutTest, AJournalThatSurvivedIsFinishedThroughAnotherCut) {
  SaveGems(10);
  const Folder start = disk().Files();
  std::set<Folder> journals;
  for (const Survival survival : SimulatedDisk::kSurvivals) {
    for (int step = 0, isCut = true; isCut; ++step) {
      disk().Load(start);
      Launch();
      disk().CutAt(step);
      SaveBoth(20, 7);
      isCut = disk().isCut;
      if (Folder left = Survivors(survival); left.contains("Journal.bin")) journals.insert(std::move(left));
    }
  }
  ASSERT_FALSE(journals.empty()) << "some cut leaves a journal";
  for (const Folder& left : journals) {
    for (const Survival survival : SimulatedDisk::kSurvivals) {
      for (int step = 0, isCut = true; isCut; ++step) {
        SCOPED_TRACE(fmt::format("journal {} of {}, {} survives a cut at step {} of the start",
                                 std::distance(journals.begin(), journals.find(left)), journals.size(),
                                 NameOf(survival), step));
        disk().Load(left);
        disk().CutAt(step);
        Launch();
        isCut = disk().isCut;
        Survivors(survival);
        Launch();
        ASSERT_EQ(Found(), Both(20, 7));
        ASSERT_FALSE(disk().Files().contains("Journal.bin"));
      }
    }
  }
}

// The machine's own calls, until the journal is put in place; after that, none of them happens.
class StopOnceTheJournalLands final : public SystemCalls {
 public:
  void MakeFolders(const std::filesystem::path& folder, std::error_code& failure) override {
    machine_.MakeFolders(folder, failure);
  }
  int Access(const char* path, int mode) override { return Go() ? machine_.Access(path, mode) : -1; }
  int Open(const char* path, int flags, unsigned mode) override {
    return Go() ? machine_.Open(path, flags, mode) : -1;
  }
  int Stat(int descriptor, struct stat& status) override {
    return Go() ? machine_.Stat(descriptor, status) : -1;
  }
  std::ptrdiff_t Read(int descriptor, char* into, std::size_t count) override {
    return Go() ? machine_.Read(descriptor, into, count) : -1;
  }
  std::ptrdiff_t Write(int descriptor, const char* from, std::size_t count) override {
    return Go() ? machine_.Write(descriptor, from, count) : -1;
  }
  int Sync(int descriptor) override { return Go() ? machine_.Sync(descriptor) : -1; }
  // Closed all the same, so that no descriptor is left open.
  int Close(int descriptor) override { return machine_.Close(descriptor); }
  int Rename(const char* from, const char* to) override {
    if (!Go()) return -1;
    const int result = machine_.Rename(from, to);
    hasStopped = result == 0 && std::filesystem::path(to).filename() == "Journal.bin";
    return result;
  }
  int Unlink(const char* path) override { return Go() ? machine_.Unlink(path) : -1; }
  int Lock(int descriptor, int operation) override {
    return Go() ? machine_.Lock(descriptor, operation) : -1;
  }

  bool hasStopped = false;

 private:
  bool Go() {
    if (hasStopped) errno = EIO;
    return !hasStopped;
  }
  SystemCalls& machine_ = SystemCalls::Posix();
};

class RealDiskTest : public StoresOnDiskTest {
 protected:
  ~RealDiskTest() override {
    runtime.reset();
    std::filesystem::remove_all(folder);
  }

  void OnTheRealDisk(SystemCalls& system = SystemCalls::Posix()) {
    runtime.reset();
    platform.dataFiles = std::make_unique<DiskFiles>(folder, system);
  }

  // What is no plain file stands as its kind.
  Folder Read() {
    Folder files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (!entry.is_regular_file()) {
        files[entry.path().filename().string()] =
            fmt::format("kind {}", static_cast<int>(entry.status().type()));
        continue;
      }
      std::ifstream file(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(file), {}};
    }
    return files;
  }
  void Put(const Folder& files) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
  }

  const std::filesystem::path folder = fmt::format("{}gridhold_journal_{}", testing::TempDir(), getpid());
};

// A journal damaged on the disk holds nothing that had begun to land: the stores keep what they had.
TEST_F(RealDiskTest, AJournalWithAFlippedBitLeavesTheStoresAsTheyWere) {
  StopOnceTheJournalLands stop;
  OnTheRealDisk(stop);
  Launch();
  SaveGems(10);
  SaveBoth(20, 7);
  ASSERT_TRUE(stop.hasStopped);
  TakeErrors();
  OnTheRealDisk();
  const Folder left = Read();
  ASSERT_TRUE(left.contains("Journal.bin"));
  Put(left);
  Launch();
  ASSERT_EQ(Found(), Both(20, 7)) << "whole, the journal lands";
  const std::size_t size = left.at("Journal.bin").size();
  for (const std::size_t at : {std::size_t{0}, std::size_t{6}, size / 3, size / 2, size - 9, size - 1}) {
    SCOPED_TRACE(fmt::format("bit {} flipped in byte {} of {}", at % 8, at, size));
    Folder damaged = left;
    damaged.at("Journal.bin")[at] ^= static_cast<char>(1 << (at % 8));
    Put(damaged);
    for (int start = 0; start < 2; ++start) {
      Launch();
      ASSERT_EQ(Found(), Both(10, 0));
      ASSERT_TRUE(IsEverythingSaved());
    }
    // Telling of the damage is welcome, once.
    const auto errors = TakeErrors();
    ASSERT_LE(errors.size(), 1u);
    ASSERT_THAT(errors, testing::Each(testing::HasSubstr("Journal.bin")));
  }
}

// A save's name held by a pipe cannot be read: the game stops at once, says which file, and changes
// nothing on the disk.
TEST_F(RealDiskTest, ASaveThatIsNoPlainFileStopsTheGameAndChangesNothing) {
  OnTheRealDisk();
  Launch();
  SaveBoth(20, 7);
  const std::filesystem::path pipe = folder / "CardSave.bin";
  std::filesystem::remove(pipe);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const Folder before = Read();
  {
    const PipeEnds otherEnds(pipe);
    Launch();
    EXPECT_FALSE(otherEnds.WasWaitedFor());
  }
  EXPECT_TRUE(runtime->HasStopped());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("The game stops"),
                                                                testing::HasSubstr("CardSave.bin"))));
  EXPECT_EQ(Read(), before);
}

}  // namespace
}  // namespace game
