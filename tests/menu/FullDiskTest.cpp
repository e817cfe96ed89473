#include "data/files/NotSavedNotice.h"
#include "data/files/SaveJournal.h"
#include "data/savers/CardSaver.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiSystem.h"
#include "menu/MenuTest.h"
#include "menu/cards/CardWindows.h"
#include "menu/common/M_tmp.h"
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
  Node& Line() { return runtime->tree().Root().GetBelow<NotSavedNotice>().node(); }
  // Drawn after every other canvas: the curtain's, the windows' and the notices'.
  bool IsTheLineInFront() {
    const Canvas& line = Line().Get<Canvas>();
    return std::ranges::all_of(TheUi().Canvases(), [&](const Canvas* canvas) {
      return canvas == &line || canvas->sortingOrder < line.sortingOrder;
    });
  }
  // Whatever lies under it still answers a touch.
  bool LetsEveryTouchThrough() {
    return std::ranges::none_of(TouchCatchers(), [&](const Node* node) { return node->IsUnder(Line()); });
  }
  // The knight's upgrade tapped on a full disk, with these points and gems saved before.
  void UpgradeTheKnightOnAFullDisk(int points, int gems) {
    Service<CardSaver>().Get_CardSave(TypeCard::Human_Unit_Knight).upgradePoints = points;
    Service<CardSaver>().Save();
    Set(Meta_Gem, gems);
    Enter();
    Touch("tab_cards");
    Touch("card_Human_Unit_Knight");
    Fill();
    Touch("upgrade");
  }

  // What the top bar reads of the gems, the hammers and the keys.
  std::vector<std::string> Labels() {
    std::vector<std::string> read;
    for (const DataMainPeremen key : {Meta_Gem, Meta_hamer, Meta_key}) {
      for (M_tmp* label : Scene().FindAllBelow<M_tmp>()) {
        if (label->dataMainPeremen == key) read.push_back(label->node().GetBelow<Text>().GetText());
      }
    }
    return read;
  }
  std::vector<std::string> Holding() {
    return {std::to_string(Get(Meta_Gem)), std::to_string(Get(Meta_hamer)), std::to_string(Get(Meta_key))};
  }
  M_Card& Tile(TypeCard kind) { return Service<M_CardMM>().Get_M_Card(kind); }
  const M_WindCard& CardWindow() { return Scene().GetBelow<M_WindCard>(); }
  // The level that the card window reads.
  std::string WindowLevel() { return CardWindow().TFM_placeCard->GetBelow<M_Card>().tmpLevel->GetText(); }
};

TEST_F(FullDisk, TheFirstStartEntersTheTutorialOnceItsSaveLands) {
  runtime.reset();
  Files().contents.clear();
  Fill();
  Launch();
  Seconds(5);
  EXPECT_FALSE(IsShowing(kMatchScene));
  Shoot("full_disk_first_start");
  EXPECT_TRUE(SaysTheDiskIsFull());
  EXPECT_TRUE(IsTheLineInFront());
  Free();
  AwaitScene(kMatchScene);
  EXPECT_FALSE(SaysTheDiskIsFull());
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
  EXPECT_EQ(Labels()[0], std::to_string(fee + 5));
  Free();
  EXPECT_EQ(Labels()[0], "5");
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

// A chest unlocked on a full disk waits for room, and the screen says so, in the way of nothing, until it
// has landed.
TEST_F(FullDisk, TheScreenSaysTheGameIsNotSavedUntilTheSaveLands) {
  Place(0).AddChest(1);
  Service<DataChestMM>().Save_ChestSave(false);
  Enter();
  Touch("chest0");
  EXPECT_FALSE(SaysTheDiskIsFull());
  Fill();
  Touch("unlock");
  Seconds(3);
  Shoot("full_disk_menu");
  EXPECT_TRUE(SaysTheDiskIsFull());
  EXPECT_TRUE(LetsEveryTouchThrough());
  Touch("tab_cards");
  Shoot("full_disk_cards");
  EXPECT_TRUE(IsOpen(TypeWind::Meta_Cards));
  EXPECT_TRUE(SaysTheDiskIsFull());
  Free();
  Seconds(0.3);
  EXPECT_FALSE(SaysTheDiskIsFull());
  Relaunch();
  EXPECT_TRUE(Place(0).Holds(StatusChest::processOpen));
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
  const auto before = Labels();
  Fill();
  Touch("chest0");
  DoubleTap("open_for_keys");
  EXPECT_EQ(Get(Meta_key), price);
  const int opened = Get(Meta_Gem);
  EXPECT_GT(opened, gems);
  EXPECT_FALSE(IsOpen(TypeWind::Meta_OpenChest));
  // The labels, too, read what is on the disk.
  EXPECT_EQ(Labels(), before);
  Free();
  EXPECT_TRUE(IsOpen(TypeWind::Meta_OpenChest));
  EXPECT_EQ(Labels(), Holding());
  TapThroughChest();
  Relaunch();
  EXPECT_EQ(Get(Meta_key), price);
  EXPECT_EQ(Get(Meta_Gem), opened);
  EXPECT_FALSE(Place(0).isHaveChest);
}

TEST_F(FullDisk, AnUpgradeAndAnAvatarLandOnceThereIsRoom) {
  UpgradeTheKnightOnAFullDisk(10, 15);
  Touch("close");
  Touch("tab_battle");
  Touch("profile");
  Touch("avatars");
  Touch("avatar7");
  EXPECT_EQ(Labels()[0], "15");
  Free();
  EXPECT_EQ(Labels()[0], "0");
  Relaunch();
  EXPECT_EQ(Service<CardSaver>().Get_CardSave(TypeCard::Human_Unit_Knight).lvlCard, 2);
  EXPECT_EQ(Get(Meta_AvataCountOpen), 8);
  EXPECT_EQ(Get(Meta_Gem), 0);
}

// With the points and the gems for two levels, the window shows the card as it is on the disk until the
// first upgrade lands, and offers no second one on top of it meanwhile.
TEST_F(FullDisk, AnUpgradeShowsOnceItLands) {
  const TypeCard kind = TypeCard::Human_Unit_Knight;
  UpgradeTheKnightOnAFullDisk(30, 30);
  Seconds(2);
  Shoot("full_disk_upgrade_waits");
  EXPECT_EQ(WindowLevel(), "Level 1");
  EXPECT_EQ(CardWindow().textPriceUpgrade->GetText(), "5");
  EXPECT_FALSE(CardWindow().buttonUpgrade->interactable);
  EXPECT_EQ(Labels()[0], "30");
  Touch("close");
  Touch("tab_battle");
  Touch("tab_cards");
  EXPECT_EQ(Tile(kind).tmpLevel->GetText(), "Level 1");
  EXPECT_EQ(Tile(kind).tmpPump->GetText(), "30/10");
  Touch("card_Human_Unit_Knight");

  Free();
  EXPECT_EQ(WindowLevel(), "Level 2");
  EXPECT_EQ(CardWindow().textPriceUpgrade->GetText(), "25");
  EXPECT_TRUE(CardWindow().buttonUpgrade->interactable);
  EXPECT_EQ(Tile(kind).tmpLevel->GetText(), "Level 2");
  EXPECT_EQ(Tile(kind).tmpPump->GetText(), "20/20");
  EXPECT_EQ(Labels()[0], "25");
}

// What a kill takes back was never shown: after the restart the screens read as they did before it.
TEST_F(FullDisk, AKillBeforeTheLandingBringsBackWhatWasShown) {
  const TypeCard kind = TypeCard::Human_Unit_Knight;
  Place(0).AddChest(1);
  Place(0).StartProcessOpen();
  Place(0).Set_needOpen();
  Service<DataChestMM>().Save_ChestSave(false);
  UpgradeTheKnightOnAFullDisk(10, 15);
  Touch("close");
  Touch("tab_battle");
  Touch("chest0");
  Touch("tab_cards");
  const auto shown = Labels();
  const std::string level = Tile(kind).tmpLevel->GetText(), points = Tile(kind).tmpPump->GetText();

  Files().isFull = false;
  TakeErrors();
  Relaunch();
  EXPECT_EQ(Labels(), shown);
  EXPECT_EQ(Labels(), Holding());
  Touch("tab_cards");
  EXPECT_EQ(Tile(kind).tmpLevel->GetText(), level);
  EXPECT_EQ(Tile(kind).tmpPump->GetText(), points);
  EXPECT_TRUE(Place(0).isHaveChest);
}

}  // namespace
}  // namespace game
