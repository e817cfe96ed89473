#include "data/files/SaveJournal.h"
#include "data/savers/CardSaver.h"
#include "menu/MenuTest.h"
#include "menu/results/M_ActMM.h"
#include "support/FaultyFiles.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The disk fills up at some point of the game and is freed again. The game waits where a save has to land
// first, keeps every screen working meanwhile, and goes on by itself once the save is on the disk.
class FullDisk : public MenuTest {
 protected:
  FullDisk() {
    runtime.reset();
    platform.dataFiles = std::make_unique<FaultyFiles>();
    LaunchPastTutorial();
  }

  FaultyFiles& Files() { return static_cast<FaultyFiles&>(platform.files()); }
  void Fill() { Files().isFull = true; }
  // What the disk refused lands within a second; the log said so once, and says nothing more.
  void Free() {
    Files().isFull = false;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
    Seconds(1.1);
    EXPECT_TRUE(IsEverythingSaved());
  }
  bool IsShowing(int scene) { return runtime->tree().CurrentSceneIndex() == scene; }
};

TEST_F(FullDisk, TheFirstStartEntersTheTutorialOnceItsSaveLands) {
  runtime.reset();
  Files().contents.clear();
  Fill();
  Launch();
  Seconds(5);
  EXPECT_FALSE(IsShowing(kMatchScene));
  Free();
  AwaitScene(kMatchScene);
  Launch();
  EXPECT_EQ(Get(GAME_numberArena), 1);
}

TEST_F(FullDisk, TheMenuStaysWholeAndAMatchIsEnteredOnceItsFeeLands) {
  OpenArenas(2);
  const int fee = Fee(2);
  Set(Meta_Gem, fee + 5);
  Fill();
  // The menu's own first save is refused too.
  Enter();
  Touch("play");
  Seconds(10);
  EXPECT_TRUE(IsShowing(kMenuScene) && IsOpen(TypeWind::Meta_FindOpponent));
  EXPECT_EQ(Get(Meta_Gem), 5);
  Free();
  AwaitScene(kMatchScene);
  Launch();
  EXPECT_EQ(Get(Meta_Gem), 5);
  EXPECT_EQ(Get(GAME_numberArena), 2);
}

TEST_F(FullDisk, ASequenceGoesOnOnceItsBookingLands) {
  HandOverWin(1);
  const int gems = Get(Meta_Gem);
  Fill();
  Enter();
  Seconds(5);
  // Nothing is shown of a booking that is not on the disk.
  EXPECT_EQ(Service<M_ActMM>().canvasGroup_Arena->opacity, 0);
  EXPECT_FALSE(Reach("settings") || Reach("play"));
  Free();
  FinishSequence();
  Relaunch();
  EXPECT_EQ(Get(STAT_countWin), 1);
  EXPECT_EQ(Get(Meta_Gem), gems + ArenaRow(1).Win_Gem);
  EXPECT_EQ(Arena(1).countCurrentCup, ArenaRow(1).countCup_win);
  EXPECT_TRUE(Place(0).isHaveChest);
}

// Opened for keys with a double tap, a chest is paid for once, and shows its prizes once they are saved.
TEST_F(FullDisk, AChestOpensOnceAndShowsItsPrizesOnceTheyLand) {
  const int price = ChestRow(1).keyForOpen;
  Place(0).AddChest(1);
  Place(0).StartProcessOpen();
  Service<DataChestMM>().Save_ChestSave(false);
  Set(Meta_key, 2 * price);
  const int gems = Get(Meta_Gem);
  Enter();
  Fill();
  Touch("chest0");
  DoubleTap("open_for_keys");
  EXPECT_EQ(Get(Meta_key), price);
  const int opened = Get(Meta_Gem);
  EXPECT_GT(opened, gems);
  EXPECT_FALSE(IsOpen(TypeWind::Meta_OpenChest));
  Free();
  EXPECT_TRUE(IsOpen(TypeWind::Meta_OpenChest));
  TapThroughChest();
  Relaunch();
  EXPECT_EQ(Get(Meta_key), price);
  EXPECT_EQ(Get(Meta_Gem), opened);
  EXPECT_FALSE(Place(0).isHaveChest);
}

TEST_F(FullDisk, AnUpgradeAndAnAvatarLandOnceThereIsRoom) {
  CardSave& card = Service<CardSaver>().Get_CardSave(TypeCard::Human_Unit_Knight);
  card.upgradePoints = 10;
  Service<CardSaver>().Save();
  Set(Meta_Gem, 15);
  Enter();
  Touch("tab_cards");
  Touch("card_Human_Unit_Knight");
  Fill();
  Touch("upgrade");
  EXPECT_TRUE(Shows("Level 2"));
  Touch("close");
  Touch("tab_battle");
  Touch("profile");
  Touch("avatars");
  Touch("avatar7");
  Free();
  Relaunch();
  EXPECT_EQ(Service<CardSaver>().Get_CardSave(TypeCard::Human_Unit_Knight).lvlCard, 2);
  EXPECT_EQ(Get(Meta_AvataCountOpen), 8);
  EXPECT_EQ(Get(Meta_Gem), 0);
}

}  // namespace
}  // namespace game
