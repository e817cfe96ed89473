#include "menu/MenuTest.h"
#include "menu/results/M_ActMM.h"

namespace game {
namespace {

using Sequences = MenuTest;

struct Gains {
  int wins, losses, gems, hammers, keys, experience, cups, cupsEver, arenaCups, chests;

  friend bool operator==(const Gains&, const Gains&) = default;
};

// Arena 2 pays 6 gems, 3 keys and 22 cups, and takes 6.
TEST_F(Sequences, TheHandOverKeysDecideWhatIsBooked) {
  constexpr Gains kWin{1, 0, 6, 24, 3, 20, 22, 22, 22, 1}, kLoss{0, 1, 0, 0, 1, 10, -6, 0, -6, 0};
  constexpr Gains kAbandoned{0, 1, 0, 0, 0, 0, -6, 0, -6, 0}, kNothing{};
  const struct {
    const char* what;
    int arena;
    bool started, ended, won, lost, isComplete;
    Gains gains;
  } cases[] = {
      {"won", 2, true, true, true, false, false, kWin},
      {"both flags", 2, true, true, true, true, false, kWin},
      {"lost", 2, true, true, false, true, false, kLoss},
      {"ended without a flag", 2, true, true, false, false, false, kAbandoned},
      {"left early", 2, true, false, true, false, false, kAbandoned},
      {"never loaded", 2, false, true, true, false, false, kNothing},
      {"no arena", -1, true, true, true, false, false, kNothing},
      {"won, completed", 2, true, true, true, false, true, {1, 0, 6, 24, 3, 10, 0, 0, 0, 1}},
      {"lost, completed", 2, true, true, false, true, true, {0, 1, 0, 0, 1, 5, 0, 0, 0, 0}},
      {"left, completed", 2, true, false, false, false, true, {0, 1}},
  };
  for (const auto& match : cases) {
    SCOPED_TRACE(match.what);
    runtime.reset();
    platform.dataFiles = std::make_unique<MemoryFiles>();
    LaunchPastTutorial();
    Set(Meta_CupCurent, 30);
    Arena(2) = {.numberArena = 2, .isComplete = match.isComplete, .countCurrentCup = 10};
    OpenArenas(2);
    HandOver(match.arena, match.started, match.ended, match.won, match.lost);
    Enter();
    FinishSequence();
    Relaunch();
    EXPECT_EQ(match.gains,
              (Gains{Get(STAT_countWin), Get(STAT_countLost), Get(Meta_Gem) - 5, Get(Meta_hamer),
                     Get(Meta_key), Get(Meta_Experience), Get(Meta_CupCurent) - 30, Get(Meta_CupOnlyPlus),
                     Arena(2).countCurrentCup - 10, Place(0).isHaveChest}));
    EXPECT_EQ(Get(GAME_numberArena), -1);
  }
}

TEST_F(Sequences, ARestartInTheMiddleBooksNothingTwice) {
  HandOverWin(1);
  Enter();
  ASSERT_FALSE(Reach("play"));
  Relaunch();
  Seconds(10);
  EXPECT_EQ(Get(STAT_countWin), 1);
  EXPECT_EQ(Get(Meta_Gem), 10);
  EXPECT_EQ(Get(Meta_CupCurent), 20);
}

TEST_F(Sequences, ACounterHoldsStillUntilItsRewardLands) {
  Set(Meta_Gem, 700);
  HandOverWin(1);
  Enter();
  EXPECT_EQ(Get(Meta_Gem), 705);
  EXPECT_TRUE(Shows("700"));
  FinishSequence();
  EXPECT_TRUE(Shows("705"));
}

TEST_F(Sequences, TheWinThatCompletesAnArenaPaysItsBonusAndOpensTheNext) {
  Set(nLevel, 4);
  Set(Meta_CupCurent, 40);
  Set(Meta_CupOnlyPlus, 40);
  Arena(1).countCurrentCup = 40;
  HandOverWin(1);
  Enter();
  EXPECT_TRUE(IsOpen(TypeWind::Meta_RanksMini));
  ASSERT_TRUE(RunUntil([&] { return Shows("New league!"); }));
  ASSERT_TRUE(RunUntil([&] { return Get(Meta_Gem) > 10; }));
  EXPECT_EQ(Get(Meta_Gem), 5 + 5 + 25);
  EXPECT_EQ(Get(Meta_hamer), 20 + 100);
  FinishSequence();

  EXPECT_THAT(Get(Meta_Gem) - 35, testing::AllOf(testing::Ge(10), testing::Lt(20))) << "a chest of level 2";
  EXPECT_EQ(Place(0).have_lvlChest, 1);
  EXPECT_TRUE(Arena(1).isComplete && Arena(2).isOpen);
  EXPECT_TRUE(Shows("Arena 2"));
  Touch("tab_ranks");
  Seconds(0.2);
  EXPECT_TRUE(Shows("Stone League")) << "the board was first built before the league rose";
}

TEST_F(Sequences, AWinChestIsDroppedWhenNoPlaceIsFree) {
  for (int index = 0; index < 4; ++index) Place(index).AddChest(3);
  HandOverWin(1);
  Enter();
  FinishSequence();
  for (int index = 0; index < 4; ++index) EXPECT_EQ(Place(index).have_lvlChest, 3);
}

TEST_F(Sequences, ArenasOpenInTurnButNotWhileTheirPageIsHidden) {
  Set(Meta_CupOnlyPlus, 9999);
  Enter();
  ASSERT_TRUE(RunUntil([&] { return Arena(2).isOpen; }));
  EXPECT_FALSE(Arena(3).isOpen);
  Seconds(10);
  EXPECT_TRUE(Arena(4).isOpen && Shows("Arena 4"));
  EXPECT_FALSE(Arena(5).isOpen);
  Relaunch();
  EXPECT_TRUE(RunUntil([&] { return Arena(5).isOpen; }));
}

TEST_F(Sequences, BarsFollowAChangeOutsideASequence) {
  Set(Meta_CupCurent, 70);
  Set(Meta_Experience, 180);
  Enter();
  Set(Meta_CupCurent, 55);
  Set(Meta_Experience, 230);
  Seconds(1.3);
  EXPECT_TRUE(Shows("55/60") && Shows("Wood League") && Shows("30%"));
  EXPECT_FALSE(Shows("New league!"));
}

TEST_F(Sequences, TheDebugWinPlaysTheWinAndShortensARunningChest) {
  Place(1).AddChest(2);
  Place(1).StartProcessOpen();
  Enter();
  Service<M_ActMM>().DEBAG_WIN(true);
  ASSERT_TRUE(RunUntil([&] { return Get(STAT_countWin) == 1; }));
  EXPECT_TRUE(Place(1).Holds(StatusChest::needOpen));
}

}  // namespace

}  // namespace game
