/*
 * Follows chests from unlocking to the reveal of their prizes, and checks the rolls and time texts
 * behind them. The tests put chests on places directly in the store, play the opening by taps and
 * then compare keys, gems and card points with the values noted before. An emptied place is the
 * sign that an opening was booked, and the other values must agree with it. Two tests stop an
 * opening for keys at successive points and accept the state before it or the state after it,
 * nothing between.
 */
#include "data/savers/CardSaver.h"
#include "menu/MenuTest.h"
#include "menu/chests/ChestRules.h"
#include "menu/chests/UI_Wind_OpenChest.h"
#include "support/FaultyFiles.h"
#include "support/StoredRecords.h"

namespace game {
namespace {

class Chests : public MenuTest {
 protected:
  // Reads the prizes back from the cards that hold points. This equals the parcels of an opening
  // only while no card had points before it and no two parcels went to the same card.
  std::vector<int> Parcels() {
    std::vector<int> points;
    for (const CardSave& card : Service<CardSaver>().Get_CardSaveS()) {
      if (card.upgradePoints > 0) points.push_back(card.upgradePoints);
    }
    return points;
  }
  // A chest that unlocks on the first place, and the keys to open it at once; gives their price.
  int ChestForKeys() {
    const int price = ChestRow(1).keyForOpen;
    Place(0).AddChest(1);
    Place(0).StartProcessOpen();
    // Saved here because the tests that use this chest start again from the files.
    Service<DataChestMM>().Save_ChestSave(false);
    Set(Meta_key, price);
    return price;
  }
};

TEST_F(Chests, TimesReadAsHoursMinutesAndSeconds) {
  // 3725 seconds are 3600 + 2 * 60 + 5. Units above the largest one needed are left out, while
  // those below it stay, padded to two digits: 3600 keeps its zeros and 59 shows seconds alone.
  for (const auto& [seconds, text] :
       {std::pair{3725, "1h 02m 05s"}, {3600, "1h 00m 00s"}, {65, "1m 05s"}, {59, "59s"}})
    EXPECT_EQ(CountdownText(seconds), text);
  // This one takes minutes, not seconds.
  EXPECT_EQ(UnlockTimeText(45), "45m");
  EXPECT_EQ(UnlockTimeText(60), "1h 00m");
}

TEST_F(Chests, TheRollKeepsToItsRanges) {
  using testing::AnyOf;
  // The roll is random, so one draw would prove little.
  for (int i = 0; i < 200; ++i) {
    // The upper end of a range is not included: {5, 6} can give only 5 gems. The hammers come to
    // four per gem, here 20.
    const ChestRoll roll = RollChest({.countGem = {5, 6}, .countCard = {4, 5}});
    ASSERT_EQ(roll.gems, 5);
    ASSERT_EQ(roll.hammers, 20);
    ASSERT_THAT(roll.parcels, testing::ElementsAre(AnyOf(2, 3), AnyOf(2, 3), 5));
  }
  // {0, 1} can roll only 0 cards, yet a parcel never comes out empty.
  EXPECT_THAT(RollChest({.countCard = {0, 1}}).parcels, testing::Each(1));
}

TEST_F(Chests, TheTimerRunsWhileTheGameIsClosed) {
  const ChestTable chest = ChestRow(2);
  // The table holds minutes, the countdown runs in seconds.
  const int seconds = chest.countMinutForOpen * 60;
  Place(0).AddChest(2);
  const int gemsBefore = Get(Meta_Gem);
  Enter();
  Touch("chest0");
  DoubleTap("unlock");
  EXPECT_FALSE(IsOpen(TypeWind::Meta_FindOpponent)) << "the play button lies under the second tap";

  // The clock is moved before the relaunch, as if the time had passed with the game closed. The
  // seconds are a multiple of 60, so this half and the later one add up to the whole wait.
  platform.utcTicks += seconds / 2 * kTicksPerSecond;
  Relaunch();
  // The runs themselves take a few seconds too, so the test waits for a reading ten seconds below
  // the half instead of expecting an exact one.
  EXPECT_TRUE(RunUntil([&] { return Shows(CountdownText(seconds - seconds / 2 - 10)); }, 10));
  platform.utcTicks += seconds / 2 * kTicksPerSecond;
  Relaunch();
  EXPECT_TRUE(Place(0).Holds(StatusChest::needOpen));

  DoubleTap("chest0");
  // Noted while the reveal is still open; the relaunch cuts it short and must find the same sum.
  const int gems = Get(Meta_Gem);
  Relaunch();
  EXPECT_EQ(Get(Meta_Gem), gems) << "granted and saved before the reveal";
  EXPECT_THAT(gems - gemsBefore,
              testing::AllOf(testing::Ge(chest.countGem.x), testing::Lt(chest.countGem.y)));
  EXPECT_THAT(Parcels(), testing::SizeIs(3));
  EXPECT_FALSE(Place(0).isHaveChest);
}

// The keys, the emptied place, the gems and the card points land together, or none of them.
TEST_F(Chests, AKillAtAnyPointOfAnOpeningForKeysLeavesAllOfItOrNone) {
  const int price = ChestForKeys();
  const int gems = Get(Meta_Gem);
  Frames();
  // The bare reference cast throws if the files are of another kind, so a wrong setup cannot go
  // unnoticed.
  const auto saves = dynamic_cast<MemoryFiles&>(platform.files()).contents;
  runtime.reset();
  auto& files = dynamic_cast<FaultyFiles&>(*(platform.dataFiles = std::make_unique<FaultyFiles>()));
  // Kept outside the loop because the number of passes is checked after it.
  int operation = 0;
  for (bool hasStruck = true; hasStruck; ++operation) {
    SCOPED_TRACE(operation);
    files.contents = saves;
    Relaunch();
    files.Arm(FaultyFiles::Fault::StopsThere, operation);
    Touch("chest0");
    Touch("open_for_keys");
    hasStruck = files.hasStruck;
    TakeErrors();
    files.Disarm();
    Launch();
    // The emptied place decides which of the two outcomes the remaining values have to match.
    const bool isOpened = !Place(0).isHaveChest;
    EXPECT_EQ(Get(Meta_key), isOpened ? 0 : price);
    EXPECT_EQ(Get(Meta_Gem) > gems, isOpened);
    EXPECT_EQ(Parcels().empty(), !isOpened);
    EXPECT_TRUE(isOpened || hasStruck);
  }
  // The last pass, which meets no fault, is counted too, so 7 passes stand for at least six
  // operations that were stopped.
  EXPECT_GT(operation, 6) << "every file that an opening writes";
}

// The same through the real disk code, with the power cut at each of its steps; once the game counts
// the opening as saved, a cut keeps it.
TEST_F(Chests, APowerCutAnywhereInAnOpeningForKeysLeavesAllOfItOrNone) {
  OnASimulatedDisk();
  const int price = ChestForKeys();
  const int gems = Get(Meta_Gem);
  Frames();
  bool isRevealed = false;
  CutThePowerAtEach(
      [&] {
        Enter();
        Touch("chest0");
      },
      [&] {
        Touch("open_for_keys");
        isRevealed = IsOpen(TypeWind::Meta_OpenChest);
      },
      [&](bool isSaved) {
        const bool isOpened = !Place(0).isHaveChest;
        ASSERT_EQ(Get(Meta_key), isOpened ? 0 : price);
        ASSERT_EQ(Get(Meta_Gem) > gems, isOpened);
        ASSERT_EQ(Parcels().empty(), !isOpened);
        // Reads as: if it was saved, it is opened. The next line says the same of the reveal.
        ASSERT_TRUE(isOpened || !isSaved);
        ASSERT_TRUE(isOpened || !isRevealed) << "its prizes were shown";
      });
}

// A card record that this version's tables do not hold, left by another version, is never drawn and
// stays in the file as it was.
TEST_F(Chests, AnOpeningPassesOverACardWithoutARow) {
  const CardSave gone{static_cast<TypeCard>(9999), 2, 7, true};
  // A chest that is ready opens at the tap, without a window for keys between.
  Place(0) = {.isHaveChest = true, .have_lvlChest = 1, .have_statusChest = StatusChest::needOpen};
  Service<DataChestMM>().Save_ChestSave(false);
  Frames();
  std::vector<CardSave> stored = StoredRecords<CardSave>(platform.files());
  stored.push_back(gone);
  StoreRecords(platform.files(), stored);
  const int gems = Get(Meta_Gem);

  // The game has to start again to load the edited file.
  Relaunch();
  Touch("chest0");
  ASSERT_TRUE(IsOpen(TypeWind::Meta_OpenChest));
  Relaunch();
  EXPECT_FALSE(Place(0).isHaveChest);
  EXPECT_GT(Get(Meta_Gem), gems);
  // Three and not four: the foreign record holds 7 points, but the store does not hand it out
  // among its cards.
  EXPECT_THAT(Parcels(), testing::SizeIs(3));
  EXPECT_THAT(StoredRecords<CardSave>(platform.files()),
              testing::Contains(testing::FieldsAre(gone.typeCard, 2, 7, true)));
}

TEST_F(Chests, WhileOneUnlocksAnotherOpensOnlyForKeys) {
  const int price = ChestRow(1).keyForOpen;
  // Occupies the unlocking, so the chest on the third place cannot be started.
  Place(0).AddChest(5);
  Place(0).StartProcessOpen();
  Place(2).AddChest(1);
  // One key short, the tap must change nothing and leave the window open.
  Set(Meta_key, price - 1);
  Enter();
  Touch("chest2");
  EXPECT_FALSE(Reach("unlock"));
  Touch("open_for_keys");
  EXPECT_TRUE(IsOpen(TypeWind::Meta_Chest) && Place(2).isHaveChest);

  // The 7 keys over the price must remain after the double tap, which shows that one payment was
  // taken.
  Set(Meta_key, price + 7);
  DoubleTap("open_for_keys");
  EXPECT_EQ(Get(Meta_key), 7);
  EXPECT_TRUE(IsOpen(TypeWind::Meta_OpenChest) && !IsOpen(TypeWind::Meta_Chest) && !Place(2).isHaveChest);
}

TEST_F(Chests, TheRevealSkipsMissingParcelsAndHoldsItsSummary) {
  // With the elf as the one open card there is a single card to draw, so two of the three parcels
  // are missing.
  for (CardSave& card : Service<CardSaver>().Get_CardSaveS())
    card.isOpenCard = card.typeCard == TypeCard::Elf_Unit_Elf;
  Place(0) = {.isHaveChest = true, .have_lvlChest = 1, .have_statusChest = StatusChest::needOpen};
  Enter();
  Touch("chest0");
  EXPECT_THAT(Parcels(), testing::SizeIs(1));
  // Four taps go through gems, hammers, the one parcel and the summary; two more come too soon to
  // close the window.
  for (const char* step : {"gems", "hammers", "the parcel", "summary", "too early", "too early"}) {
    Touch("continue");
    ASSERT_TRUE(IsOpen(TypeWind::Meta_OpenChest)) << step;
  }
  Seconds(0.3);
  Touch("continue");
  EXPECT_FALSE(IsOpen(TypeWind::Meta_OpenChest));
}

// The reveal shows what the opening booked, with one buzz.
TEST_F(Chests, TheRevealShowsWhatTheOpeningBooked) {
  Place(0).AddChest(2);
  Place(0).StartProcessOpen();
  // The chest goes through the states in order, from added to unlocking to ready.
  Place(0).Set_needOpen();
  Service<DataChestMM>().Save_ChestSave(false);
  const int gems = Get(Meta_Gem), hammers = Get(Meta_hamer);
  Enter();
  // Buzzes from entering the menu must not be counted.
  platform.playedHaptics.clear();
  Touch("chest0");
  ASSERT_TRUE(IsOpen(TypeWind::Meta_OpenChest));
  const auto& window = Scene().GetBelow<UI_Wind_OpenChest>(Reach::All);
  // The expected text is the change in the store, so the check holds whatever was rolled.
  EXPECT_EQ(window.rewards[UI_Wind_OpenChest::kGems].text->GetText(), Format("{0}", Get(Meta_Gem) - gems));
  EXPECT_EQ(window.rewards[UI_Wind_OpenChest::kHammers].text->GetText(),
            Format("{0}", Get(Meta_hamer) - hammers));
  std::vector<int> shown;
  for (int k = 0; k < ChestRoll::kParcels; ++k) {
    const UI_Wind_OpenChest::Reward& parcel = window.rewards[UI_Wind_OpenChest::kFirstParcel + k];
    // A parcel without an amount is one that was not drawn.
    if (parcel.amount > 0) shown.push_back(std::stoi(parcel.text->GetText()));
  }
  // Compared in any order, since the store lists by card and the window by draw.
  EXPECT_THAT(shown, testing::UnorderedElementsAreArray(Parcels()));
  EXPECT_EQ(std::ranges::count(platform.playedHaptics, HapticPreset::Success), 1);
}

}  // namespace
}  // namespace game
