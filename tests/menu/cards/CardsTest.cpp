/*
 * Plays the cards tab through taps and checks what an upgrade costs, what the windows show and
 * what stays in the files. Most tests write points and gems straight into the stores, open the
 * knight's window and tap, then compare the texts on screen or the values after a relaunch. The
 * last two repeat a single upgrade from the same start, stopping it one step later each time,
 * until a pass runs through undisturbed or the power-cut helper is done.
 */
#include "menu/MenuTest.h"
#include "menu/cards/CardWindows.h"
#include "menu/cards/OpenCardMM.h"
#include "menu/tabs/M_Bottom.h"
#include "support/FaultyFiles.h"
#include "support/StoredRecords.h"

namespace game {
namespace {

class Cards : public MenuTest {
 protected:
  // Gives the store's own record by reference, so a test sets up a card by assigning through it.
  CardSave& Card(TypeCard kind = TypeCard::Human_Unit_Knight) {
    return Service<CardSaver>().Get_CardSave(kind);
  }
  void OpenKnight() {
    Enter();
    Touch("tab_cards");
    Touch("card_Human_Unit_Knight");
  }
};

TEST_F(Cards, EveryTapThatCanPayUpgradesOnce) {
  // 34 points and 30 gems pay for exactly two upgrades: 34 - 10 - 20 leaves 4 points and 30 - 5 -
  // 25 leaves no gems.
  Card().upgradePoints = 34;
  Set(Meta_Gem, 30);
  OpenKnight();
  // Level 1 to 2 costs 10 points and 5 gems, 2 to 3 costs 20 and 25: a quick second tap pays for both.
  DoubleTap("upgrade");
  EXPECT_TRUE(Shows("Level 3") && Shows("4/30"));
  // The third tap can pay with neither points nor gems, so the relaunch must still read level 3.
  Touch("upgrade");
  Relaunch();
  EXPECT_EQ(Card().lvlCard, 3);
  EXPECT_EQ(Card().upgradePoints, 4);
  EXPECT_EQ(Get(Meta_Gem), 0);
}

TEST_F(Cards, PointsBeyondAnUpgradeFillTheBarButNoFurther) {
  // 28 points against a price of 10 would stretch an unclamped bar to 2.8 times its track.
  Card().upgradePoints = 28;
  OpenKnight();
  EXPECT_TRUE(Shows("28/10"));
  int bars = 0;
  for (const M_Card* tile : Scene().FindAllBelow<M_Card>()) {
    if (tile->typeCard != TypeCard::Human_Unit_Knight) continue;
    const Node& fill = *tile->sliderPump->node().FindChild("Track/Fill");
    // Both edges are compared in screen coordinates, where half a pixel is allowed for rounding.
    const Rect track = fill.Parent()->Get<UiRect>().ScreenRect(), filled = fill.Get<UiRect>().ScreenRect();
    EXPECT_NEAR(filled.max.x, track.max.x, 0.5f);
    EXPECT_NEAR(filled.min.x, track.min.x, 0.5f);
    ++bars;
  }
  EXPECT_EQ(bars, 2) << "the tile in the collection and the one in the window";
}

TEST_F(Cards, TheWindowAndTheBadgeGoByTheGemsThatAreLeft) {
  // The first upgrade leaves 24 points, enough for the next price of 20, but 22 gems against 25.
  // So the gems alone must turn the price red, lock the button and put out the badge.
  Card().upgradePoints = 34;
  Set(Meta_Gem, 27);
  OpenKnight();
  EXPECT_TRUE(Shows("!"));
  Touch("upgrade");
  const auto& window = Scene().GetBelow<M_WindCard>();
  EXPECT_EQ(window.textPriceUpgrade->GetColor(), kRed);
  EXPECT_FALSE(window.buttonUpgrade->interactable);
  EXPECT_FALSE(Shows("!"));
}

TEST_F(Cards, NewCardsArePresentedOneAfterAnother) {
  // The knight and the imp are made new; the elf is not, and though it is asked for between them,
  // no window may come for it.
  Card().isOpenCard = Card(TypeCard::Orc_Unit_Imp).isOpenCard = false;
  Enter();
  for (const TypeCard kind : {TypeCard::Human_Unit_Knight, TypeCard::Elf_Unit_Elf, TypeCard::Orc_Unit_Imp})
    Service<OpenCardMM>().DoOpenCard(kind);
  for (const TypeCard kind : {TypeCard::Human_Unit_Knight, TypeCard::Orc_Unit_Imp}) {
    Seconds(1);
    // The button is out of reach a second after a card appears and can be tapped about a second
    // later, so a hasty tap cannot skip a card.
    EXPECT_FALSE(Reach("continue"));
    Seconds(1.1);
    EXPECT_TRUE(Shows(Service<CardSaver>().Get_CardTable(kind).title));
    Touch("continue");
  }
  EXPECT_FALSE(IsOpen(TypeWind::Meta_NewCard));
}

// A folder from a version with other cards: one that this version does not know, ready to be upgraded,
// and none for the knight.
TEST_F(Cards, TheCollectionAndItsBadgeKnowOnlyTheCardsOfTheTables) {
  constexpr auto kGone = static_cast<TypeCard>(9999);
  Set(Meta_Gem, 100);
  Frames();
  std::vector<CardSave> stored = StoredRecords<CardSave>(platform.files());
  std::erase_if(stored, [](const CardSave& card) { return card.typeCard == TypeCard::Human_Unit_Knight; });
  // Level 1 with 50 points, already open: with 100 gems in hand this record would light the badge
  // if it were counted.
  stored.push_back({kGone, 1, 50, true});
  StoreRecords(platform.files(), stored);

  Launch();
  OpenKnight();
  // The knight, whose record was taken out of the file, is back as a fresh one with no points.
  EXPECT_TRUE(Shows("Level 1") && Shows("0/10"));
  EXPECT_FALSE(Shows("!"));
  for (const M_Card* tile : Scene().FindAllBelow<M_Card>()) EXPECT_NE(tile->typeCard, kGone);
}

// The new level, the points it took and the gems it cost land together, or none of them.
TEST_F(Cards, AKillAnywhereInAnUpgradeLeavesAllOfItOrNone) {
  // Assigning the new files destroys the old ones, so the game that uses them has to end first.
  runtime.reset();
  auto& files = dynamic_cast<FaultyFiles&>(*(platform.dataFiles = std::make_unique<FaultyFiles>()));
  LaunchPastTutorial();
  Enter();
  Card().upgradePoints = 10;
  Service<CardSaver>().Save();
  Set(Meta_Gem, 5);
  const auto saves = files.contents;
  const auto upgrade = [&] { return std::tuple(Card().lvlCard, Card().upgradePoints, Get(Meta_Gem)); };
  // Each pass stops the files at a later operation. The loop ends with the first pass in which the
  // upgrade finishes before the fault is reached.
  for (int operation = 0, hasStruck = true; hasStruck; ++operation) {
    SCOPED_TRACE(operation);
    files.contents = saves;
    Launch();
    OpenKnight();
    files.Arm(FaultyFiles::Fault::StopsThere, operation);
    Touch("upgrade");
    hasStruck = files.hasStruck;
    TakeErrors();
    // The fault is lifted before the launch, so that the check reads what the stopped run left
    // behind.
    files.Disarm();
    Launch();
    EXPECT_THAT(upgrade(), testing::AnyOf(std::tuple(1, 10, 5), std::tuple(2, 0, 0)));
    // A pass without a fault must have upgraded; otherwise an upgrade that does nothing would
    // satisfy the line above.
    EXPECT_TRUE(upgrade() == std::tuple(2, 0, 0) || hasStruck);
  }
}

// The same through the real disk code, with the power cut at each of its steps; once the game counts
// the upgrade as saved, a cut keeps it.
TEST_F(Cards, APowerCutAnywhereInAnUpgradeLeavesAllOfItOrNone) {
  OnASimulatedDisk();
  Enter();
  Card().upgradePoints = 10;
  Service<CardSaver>().Save();
  Set(Meta_Gem, 5);
  const auto upgrade = [&] { return std::tuple(Card().lvlCard, Card().upgradePoints, Get(Meta_Gem)); };
  // Set by the action and read by the check, hence declared outside both.
  bool isShown = false;
  CutThePowerAtEach([&] { OpenKnight(); },
                    [&] {
                      Touch("upgrade");
                      isShown = Shows("Level 2");
                    },
                    [&](bool isSaved) {
                      // A failed ASSERT leaves just this lambda, not the test.
                      ASSERT_THAT(upgrade(), testing::AnyOf(std::tuple(1, 10, 5), std::tuple(2, 0, 0)));
                      if (isSaved) ASSERT_EQ(upgrade(), std::tuple(2, 0, 0));
                      if (isShown) ASSERT_EQ(upgrade(), std::tuple(2, 0, 0)) << "the new level was shown";
                    });
}

}  // namespace
}  // namespace game
