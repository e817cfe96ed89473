// The fixture of the menu's tests: the real menu scene, played by touch. The result of a match is put
// into the progress store instead of being played for.
#pragma once

#include "data/arenas/DataArenaMM.h"
#include "data/chests/DataChestMM.h"
#include "data/leagues/DataLigaMM.h"
#include "engine/base/Format.h"
#include "engine/ui/Ui.h"
#include "framework/windows/WindManager.h"
#include "playtest/Finger.h"
#include "playtest/Look.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"
#include "support/SimulatedDisk.h"

namespace game {

using enum DataMainPeremen;

class MenuTest : public GameTest {
 protected:
  MenuTest() { LaunchPastTutorial(); }

  void LaunchPastTutorial() {
    Launch();
    Set(isTutorialNeed, false);
  }
  void Enter() { AwaitScene(kMenuScene); }
  // What was not saved is lost.
  void Relaunch() {
    Launch();
    Enter();
  }

  void Set(DataMainPeremen key, DataMainValue value) { Progress().SetDataMain(key, std::move(value), true); }
  int Get(DataMainPeremen key) { return Progress().Get<int>(key); }
  ArenaSave& Arena(int number) { return *Service<DataArenaMM>().Get_ArenaSave(number); }
  const ArenaTable& ArenaRow(int number) { return Service<DataArenaMM>().Get_ArenaTable(number); }
  ChestPlaceSave& Place(int index) { return *Service<DataChestMM>().Get_ChestPlaceSave(index); }
  const ChestTable& ChestRow(int level) { return Service<DataChestMM>().Get_ChestTable(level); }
  const LigaTable& LeagueOfCups(int cups) { return *Service<DataLigaMM>().Get_LigaTable_fromCup(cups); }
  int Fee(int arena) { return Service<DataArenaMM>().Get_Enter_Gem(arena); }
  // The cups won in all that open the arena.
  int CupsToOpen(int arena) {
    int cups = 0;
    for (int number = 1; number <= arena; ++number) cups += ArenaRow(number).plusCup_forOpenArena;
    return cups;
  }

  void OpenArenas(int count) {
    for (int number = 1; number <= count; ++number) Arena(number).isOpen = true;
    Service<DataArenaMM>().Save_ArenaSave();
  }

  void HandOver(int arena, bool started, bool ended, bool won, bool lost) {
    Set(GAME_numberArena, arena);
    Set(GAME_isPlayStart, started);
    Set(GAME_isPlayEnd, ended);
    Set(GAME_isHaveReward_win, won);
    Set(GAME_isHaveReward_loss, lost);
  }
  void HandOverWin(int arena) { HandOver(arena, true, true, true, false); }

  playtest::Finger Hand() { return {platform, *runtime}; }

  std::optional<Vec2> Reach(std::string_view button) {
    for (const playtest::SeenButton& seen : playtest::ReachableButtons()) {
      if (seen.name == button) return seen.at;
    }
    return std::nullopt;
  }
  Vec2 PointOf(std::string_view button) {
    const auto at = Reach(button);
    if (!at) throw Error("no button " + std::string(button) + " can be reached");
    return *at;
  }

  // Taps, and lets the screen settle.
  void Touch(std::string_view button) {
    Tap(PointOf(button));
    Seconds(0.4);
  }
  void DoubleTap(std::string_view button) {
    const Vec2 at = PointOf(button);
    Tap(at);
    Seconds(0.12);
    Tap(at);
    Seconds(0.4);
  }

  bool IsOpen(TypeWind window) { return Service<IWindManager>().IsOpenWind(window); }
  bool Shows(std::string_view text) {
    return std::ranges::count(VisibleTexts(), text, &VisibleText::text) > 0;
  }

  void TapThroughChest() {
    for (int taps = 0; IsOpen(TypeWind::Meta_OpenChest); ++taps) {
      if (taps > 20) throw Error("the chest window does not close");
      Touch("continue");
    }
  }

  using Saves = std::map<std::string, std::string>;
  // The files as they are, in memory or on a simulated disk.
  Saves Saved() {
    if (auto* files = dynamic_cast<SimulatedDiskFiles*>(&platform.files())) return files->disk.Files();
    return dynamic_cast<MemoryFiles&>(platform.files()).contents;
  }
  void Load(const Saves& saves) {
    if (auto* files = dynamic_cast<SimulatedDiskFiles*>(&platform.files())) return files->disk.Load(saves);
    dynamic_cast<MemoryFiles&>(platform.files()).contents = saves;
  }

  // Starts the game anew, past the tutorial, on the real disk code over a simulated disk.
  SimulatedDisk& OnASimulatedDisk() {
    runtime.reset();
    auto& files =
        dynamic_cast<SimulatedDiskFiles&>(*(platform.dataFiles = std::make_unique<SimulatedDiskFiles>()));
    LaunchPastTutorial();
    return files.disk;
  }

  // From the files as they are, runs `prepare` and then `act` with the power cut at each step of `act` in
  // turn, and once after its last, for each kind of survival. `check` runs after a start on what
  // survived, and is told whether the game had counted everything as saved before the cut.
  void CutThePowerAtEach(const std::function<void()>& prepare, const std::function<void()>& act,
                         const std::function<void(bool isSaved)>& check) {
    SimulatedDisk& disk = dynamic_cast<SimulatedDiskFiles&>(platform.files()).disk;
    const auto saves = disk.Files();
    for (const SimulatedDisk::Survival survival : SimulatedDisk::kSurvivals) {
      for (int step = 0, isCut = true; isCut; ++step) {
        SCOPED_TRACE(fmt::format("survival {}, cut at step {}", static_cast<int>(survival), step));
        disk.Load(saves);
        Launch();
        prepare();
        disk.CutAt(step);
        act();
        isCut = disk.isCut;
        const bool isSaved = IsEverythingSaved();
        // The game ends with the power, so that it reaches the disk no more.
        disk.CutNow();
        runtime.reset();
        TakeErrors();
        disk.PowerOn(survival);
        Launch();
        check(isSaved);
        if (testing::Test::HasFatalFailure()) return;
      }
    }
  }

  // Until the menu takes touches again.
  void FinishSequence() {
    const auto isOver = [&] { return IsOpen(TypeWind::Meta_OpenChest) || Reach("settings"); };
    while (RunUntil(isOver, 30) && IsOpen(TypeWind::Meta_OpenChest)) TapThroughChest();
    if (!Reach("settings")) throw Error("the sequence does not end");
  }
};

}  // namespace game
