/*
 * Covers what the menu books after a match and how it then shows it. A test hands over a match by
 * keys in the progress store, enters the menu, lets the sequence of windows play out and compares
 * the stores. The booking is done as the menu starts and the show follows it, so the stores run
 * ahead of the counters, chests and bars on screen. That is why a restart during the show must
 * neither lose nor repeat anything. The last fixture plays losses from saved files and stops them
 * at successive points.
 */
#include "menu/MenuTest.h"
#include "menu/chests/M_ChestMM.h"
#include "menu/results/M_ActMM.h"
#include "support/FaultyFiles.h"

namespace game {
namespace {

using testing::AnyOf;

using Sequences = MenuTest;

// The changes one match makes, in the order the cases list them. Members left out of the braces
// are 0, so {0, 1} is a loss that changes nothing else.
struct Gains {
  int wins, losses, gems, hammers, keys, experience, cups, cupsEver, arenaCups, chests;

  // Compares all members, so a case also fails on a gain it did not expect.
  friend bool operator==(const Gains&, const Gains&) = default;
};

TEST_F(Sequences, TheHandOverKeysDecideWhatIsBooked) {
  const ArenaTable row = ArenaRow(2);
  const int w = row.Win_Gem, k = row.Win_Key, c = row.countCup_win, l = row.countCup_loss;
  // A third of the keys of a win, rounded up: 4 keys give (4 + 2) / 3 = 2.
  const int lossKeys = (k + 2) / 3;
  // A loss takes cups from the current count and from the arena, but the count of cups ever won
  // never goes down.
  const Gains win{1, 0, w, 4 * w, k, 20, c, c, c, 1}, loss{0, 1, 0, 0, lossKeys, 10, -l, 0, -l, 0};
  const Gains abandoned{0, 1, 0, 0, 0, 0, -l, 0, -l, 0}, nothing{};
  // The match must have started, on an arena that exists, to count at all. If it also ended, a win
  // flag outweighs a loss flag; without either it counts as abandoned. A completed arena moves no
  // cups and halves the experience, though a win there still pays gems, hammers, keys and a chest.
  const struct {
    const char* what;
    int arena;
    bool started, ended, won, lost, isComplete;
    Gains gains;
  } cases[] = {
      {"won", 2, true, true, true, false, false, win},
      {"both flags", 2, true, true, true, true, false, win},
      {"lost", 2, true, true, false, true, false, loss},
      {"ended without a flag", 2, true, true, false, false, false, abandoned},
      {"left early", 2, true, false, true, false, false, abandoned},
      {"never loaded", 2, false, true, true, false, false, nothing},
      {"no arena", -1, true, true, true, false, false, nothing},
      {"an arena the tables lack", 99, true, true, true, false, false, nothing},
      {"won, completed", 2, true, true, true, false, true, {1, 0, w, 4 * w, k, 10, 0, 0, 0, 1}},
      {"lost, completed", 2, true, true, false, true, true, {0, 1, 0, 0, lossKeys, 5, 0, 0, 0, 0}},
      {"left, completed", 2, true, false, false, false, true, {0, 1}},
  };
  // Enough cups that a loss takes its full toll, and few enough that a win completes nothing.
  const int cups = l + 1, arenaCups = std::min(l + 1, row.countCup_max - c - 1);
  for (const auto& match : cases) {
    SCOPED_TRACE(match.what);
    // Fresh files for each case, because wins, hammers and keys are compared as totals and not as
    // differences.
    runtime.reset();
    platform.dataFiles = std::make_unique<MemoryFiles>();
    LaunchPastTutorial();
    Set(Meta_CupCurent, cups);
    // Assigning a whole record sets the members not named here to their defaults, so the arena is
    // opened after this, not before.
    Arena(2) = {.numberArena = 2, .isComplete = match.isComplete, .countCurrentCup = arenaCups};
    OpenArenas(2);
    HandOver(match.arena, match.started, match.ended, match.won, match.lost);
    // Read before the menu is entered, since entering books the match.
    const int gems = Get(Meta_Gem);
    Enter();
    FinishSequence();
    // The comparison must see what was saved, not what the last run had in memory.
    Relaunch();
    EXPECT_EQ(match.gains,
              (Gains{Get(STAT_countWin), Get(STAT_countLost), Get(Meta_Gem) - gems, Get(Meta_hamer),
                     Get(Meta_key), Get(Meta_Experience), Get(Meta_CupCurent) - cups, Get(Meta_CupOnlyPlus),
                     Arena(2).countCurrentCup - arenaCups, Place(0).isHaveChest}));
    // The hand-over is used up in all cases, also where nothing was booked, so no later start can
    // book it.
    EXPECT_EQ(Get(GAME_numberArena), -1);
  }
}

TEST_F(Sequences, ALossTakesCupsOnlyDownToNothing) {
  Enter();
  for (const bool isAbandoned : {false, true}) {
    SCOPED_TRACE(isAbandoned);
    // With one cup in each count the loss may take that cup and no more. The cups ever won stay at
    // 1.
    Set(Meta_CupCurent, 1);
    Set(Meta_CupOnlyPlus, 1);
    Arena(1).countCurrentCup = 1;
    Service<DataArenaMM>().Save_ArenaSave();
    HandOver(1, true, !isAbandoned, false, !isAbandoned);
    Relaunch();
    FinishSequence();
    EXPECT_EQ(Get(Meta_CupCurent), 0);
    EXPECT_EQ(Get(Meta_CupOnlyPlus), 1);
    EXPECT_EQ(Arena(1).countCurrentCup, 0);
  }
}

TEST_F(Sequences, OnlyAWinSetsTheStoredLeagueToThatOfTheCups) {
  Enter();
  Set(Meta_lvlLiga, 3);
  // The loss brings the cups down to exactly 0, far from league 3, and still the stored league
  // must stay.
  Set(Meta_CupCurent, ArenaRow(1).countCup_loss);
  HandOver(1, true, true, false, true);
  Relaunch();
  FinishSequence();
  EXPECT_EQ(Get(Meta_lvlLiga), 3) << "a loss";

  // Makes sure that the win leaves the cups below league 3; otherwise an unchanged league would
  // pass as well.
  ASSERT_LT(LeagueOfCups(Get(Meta_CupCurent) + ArenaRow(1).countCup_win).lvlLiga, 3) << "the win lowers it";
  HandOverWin(1);
  Relaunch();
  FinishSequence();
  Relaunch();
  EXPECT_EQ(Get(Meta_lvlLiga), LeagueOfCups(Get(Meta_CupCurent)).lvlLiga);
  EXPECT_TRUE(Shows(LeagueOfCups(Get(Meta_CupCurent)).nameLiga));
}

TEST_F(Sequences, ARestartInTheMiddleBooksNothingTwice) {
  const ArenaTable row = ArenaRow(1);
  // The moments in seconds at which the show is broken off, from its very start onwards.
  for (const double after : {0.0, 1.5, 3.0, 4.5, 6.0}) {
    SCOPED_TRACE(after);
    runtime.reset();
    platform.dataFiles = std::make_unique<MemoryFiles>();
    LaunchPastTutorial();
    HandOverWin(1);
    const int gems = Get(Meta_Gem);
    Enter();
    // The play button out of reach shows that the sequence is really running when it is broken
    // off.
    ASSERT_FALSE(Reach("play"));
    Seconds(after);
    Relaunch();
    FinishSequence();
    Relaunch();
    EXPECT_EQ(Get(STAT_countWin), 1);
    EXPECT_EQ(Get(Meta_Gem), gems + row.Win_Gem);
    EXPECT_EQ(Get(Meta_CupCurent), row.countCup_win);
    EXPECT_EQ(Arena(1).countCurrentCup, row.countCup_win);
    // The flags add up as 0 or 1. A second booking would put another chest on the next free place
    // and make 2.
    EXPECT_EQ(Place(0).isHaveChest + Place(1).isHaveChest, 1);
  }
}

TEST_F(Sequences, ACounterHoldsStillUntilItsRewardLands) {
  const int win = ArenaRow(1).Win_Gem;
  Set(Meta_Gem, 700);
  HandOverWin(1);
  Enter();
  // The store already has the reward while the counter still shows the old sum.
  EXPECT_EQ(Get(Meta_Gem), 700 + win);
  EXPECT_TRUE(Shows("700"));
  FinishSequence();
  EXPECT_TRUE(Shows(Format("{0}", 700 + win)));
}

TEST_F(Sequences, TheWinThatCompletesAnArenaPaysItsBonusAndOpensTheNext) {
  const ArenaTable row = ArenaRow(1);
  // One cup below the top of the first league, so that the win also brings a new league.
  const int w = row.Win_Gem, cupsBefore = LeagueOfCups(0).maxCup - 1;
  Set(nLevel, 4);
  Set(Meta_CupCurent, cupsBefore);
  // The win brings the cups ever won to exactly the number that opens arena 2, and on the next
  // line the arena's own cups to exactly their maximum.
  Set(Meta_CupOnlyPlus, CupsToOpen(2) - row.countCup_win);
  Arena(1).countCurrentCup = row.countCup_max - row.countCup_win;
  Set(Meta_Gem, 700);
  HandOverWin(1);
  Enter();
  // Everything is booked at once: the bonus, the completion chest's prizes and the win chest too.
  const int chestGems = Get(Meta_Gem) - 700 - 6 * w;
  // Of the whole gain, 6 * w is the win's w and a bonus of 5 * w. What remains was rolled from the
  // completion chest, which is one level above the win chest.
  EXPECT_THAT(chestGems, testing::AllOf(testing::Ge(ChestRow(row.Win_lvlChest + 1).countGem.x),
                                        testing::Lt(ChestRow(row.Win_lvlChest + 1).countGem.y)));
  EXPECT_TRUE(Arena(1).isComplete);
  // The first place holds the win chest; the completion chest takes no place.
  EXPECT_EQ(Place(0).have_lvlChest, row.Win_lvlChest);
  EXPECT_TRUE(IsOpen(TypeWind::Meta_RanksMini));
  ASSERT_TRUE(RunUntil([&] { return Shows("New league!"); }));

  // The counter takes each in as it is shown: the win as it flies in, then the bonus, then the chest.
  const auto showsGems = [&](int shown) { return RunUntil([&] { return Shows(Format("{0}", shown)); }); };
  // The league window comes before any gems are counted in.
  EXPECT_TRUE(Shows("700"));
  ASSERT_TRUE(showsGems(700 + w));
  // The bonus must not be counted together with the win.
  EXPECT_FALSE(Shows(Format("{0}", 700 + 6 * w)));
  ASSERT_TRUE(showsGems(700 + 6 * w));
  // The chest's window may open only after the counter has taken in the bonus.
  EXPECT_FALSE(IsOpen(TypeWind::Meta_OpenChest));
  ASSERT_TRUE(RunUntil([&] { return IsOpen(TypeWind::Meta_OpenChest); }));
  EXPECT_TRUE(Shows(Format("{0}", 700 + 6 * w + chestGems)));
  FinishSequence();
  EXPECT_TRUE(Arena(2).isOpen);
  EXPECT_TRUE(Shows("Arena 2"));
  Touch("tab_ranks");
  Seconds(0.2);
  EXPECT_TRUE(Shows(LeagueOfCups(Get(Meta_CupCurent)).nameLiga))
      << "the board was first built before the league rose";
}

TEST_F(Sequences, AWinChestIsDroppedWhenNoPlaceIsFree) {
  // All four places are taken, so the new chest may neither replace one of them nor stop the
  // sequence.
  for (int index = 0; index < 4; ++index) Place(index).AddChest(3);
  HandOverWin(1);
  Enter();
  FinishSequence();
  for (int index = 0; index < 4; ++index) EXPECT_EQ(Place(index).have_lvlChest, 3);
}

TEST_F(Sequences, ArenasOpenInTurnButNotWhileTheirPageIsHidden) {
  const std::vector<ArenaTable> rows = Service<DataArenaMM>().arenaTableS;
  // A page is built only when the arena it waits for was open as the menu started.
  const auto shownPages = [&] {
    std::vector<int> shown;
    for (const ArenaTable& row : rows) {
      if (row.viewArena_whenOpenArena == 0 || Arena(row.viewArena_whenOpenArena).isOpen)
        shown.push_back(row.numberArena);
    }
    return shown;
  };
  // Enough cups for the last arena, so that a hidden page is the one thing that can keep an arena
  // closed.
  Set(Meta_CupOnlyPlus, CupsToOpen(static_cast<int>(rows.size())));
  // The arenas opened in the first run bring further pages into view, and the second run opens the
  // arenas on those.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    // Worked out before the menu starts, because the openings change the answer.
    const std::vector<int> shown = shownPages();
    // With no page hidden, the run would say nothing about hidden ones.
    ASSERT_LT(shown.size(), rows.size()) << "no page is hidden";
    std::vector<int> closed;
    std::ranges::copy_if(shown, std::back_inserter(closed),
                         [&](int number) { return !Arena(number).isOpen; });
    start == 0 ? Enter() : Relaunch();
    for (std::size_t i = 0; i < closed.size(); ++i) {
      ASSERT_TRUE(RunUntil([&] { return Arena(closed[i]).isOpen; }));
      // At the moment one arena opens, the next in line must still be closed.
      if (i + 1 < closed.size()) EXPECT_FALSE(Arena(closed[i + 1]).isOpen) << "one after another";
    }
    Seconds(1);
    EXPECT_TRUE(Shows(Format("Arena {0}", shown.back())));
    // An arena is open exactly when its page was among those shown at the start.
    for (const ArenaTable& row : rows)
      EXPECT_EQ(Arena(row.numberArena).isOpen, std::ranges::count(shown, row.numberArena) == 1)
          << row.numberArena;
  }
}

TEST_F(Sequences, BarsFollowAChangeOutsideASequence) {
  const LigaTable first = LeagueOfCups(0);
  Set(Meta_CupCurent, first.maxCup + 10);
  Set(Meta_Experience, 180);
  Enter();
  // The cups fall back into the first league. The bar and the name have to follow, but without the
  // window that greets a new league.
  Set(Meta_CupCurent, first.maxCup - 5);
  Set(Meta_Experience, 230);
  // Gives the bars time to reach their new values.
  Seconds(1.3);
  EXPECT_TRUE(Shows(Format("{0}/{1}", first.maxCup - 5, first.maxCup)) && Shows(first.nameLiga) &&
              Shows("30%"));
  EXPECT_FALSE(Shows("New league!"));
}

TEST_F(Sequences, TheDebugWinPlaysTheWinAndTakesHalfAnHourOffTheRunningChests) {
  constexpr std::int64_t kMinute = 60 * kTicksPerSecond;
  const int minutes = ChestRow(2).countMinutForOpen;
  for (const int minutesLeft : {29, 31}) {
    ChestPlaceSave& place = Place(minutesLeft == 29 ? 0 : 1);
    place.AddChest(2);
    place.StartProcessOpen();
    // Moves the start into the past until just `minutesLeft` remain. Half an hour less finishes
    // the chest with 29 minutes left, while the one with 31 still has a minute to run.
    place.have_timeStartOpen -= (minutes - minutesLeft) * kMinute;
  }
  Service<DataChestMM>().Save_ChestSave(false);
  Enter();
  Service<M_ActMM>().DEBAG_WIN(true);
  ASSERT_TRUE(RunUntil([&] { return Get(STAT_countWin) == 1; }));
  EXPECT_TRUE(Place(0).Holds(StatusChest::needOpen));
  EXPECT_TRUE(Place(1).Holds(StatusChest::processOpen));
}

// A loss, played or abandoned, takes the player's cups and the arena's in one save.
class Losses : public MenuTest {
 protected:
  using Booked = std::tuple<int, int, int, int, int>;
  // All that a loss may change, as one value. The arena number at the end tells a match still to
  // be booked from one already used up.
  Booked Now() {
    return {Get(STAT_countLost), Get(Meta_CupCurent), Arena(1).countCurrentCup, Get(Meta_key),
            Get(GAME_numberArena)};
  }

  // With 20 cups in all and in arena 1, hands over a loss and then an abandoned match, and has
  // `stopAtEach` play each from the files as they are, with what it books.
  void ForEachLoss(const std::function<void(const Booked& before, const Booked& after)>& stopAtEach) {
    Enter();
    Set(Meta_CupCurent, 20);
    Arena(1).countCurrentCup = 20;
    Service<DataArenaMM>().Save_ArenaSave();
    for (const bool isAbandoned : {false, true}) {
      SCOPED_TRACE(isAbandoned ? "abandoned" : "lost");
      HandOver(1, true, !isAbandoned, false, !isAbandoned);
      // Taken after the hand-over and before the booking, so each replay meets the same unbooked
      // loss.
      const Saves saves = Saved();
      const Booked before = Now();
      // Plays the loss once undisturbed to learn what it books.
      Relaunch();
      Seconds(1);
      const Booked after = Now();
      // If the two were equal, the check for all or nothing could not fail.
      ASSERT_NE(after, before);
      Load(saves);
      stopAtEach(before, after);
      // A failed ASSERT in the callback leaves only the callback, so the failure has to be asked
      // for here.
      if (HasFatalFailure()) return;
      Load(saves);
      // Launching alone books nothing; that happens on entering the menu. The abandoned match thus
      // starts from the same 20 cups, and its hand-over replaces the loss still waiting.
      Launch();
    }
  }

  // Once the sequence shows the arena again, past its booking.
  bool HasShownTheLoss() {
    const M_ActMM& act = Service<M_ActMM>();
    // First the sequence has to take hold of the counters. Without this wait, the arena as it
    // stood before the sequence could pass for the arena shown after it.
    return RunUntil([&] { return act.isLockUpdateInfoRes; }, 1) &&
           RunUntil([&] { return act.canvasGroup_Arena->opacity > 0; }, 5);
  }
};

TEST_F(Losses, AKillAnywhereLeavesAllOfItOrNone) {
  runtime.reset();
  auto& files = dynamic_cast<FaultyFiles&>(*(platform.dataFiles = std::make_unique<FaultyFiles>()));
  LaunchPastTutorial();
  ForEachLoss([&](const Booked& before, const Booked& after) {
    const Saves saves = files.contents;
    for (int operation = 0, hasStruck = true; hasStruck; ++operation) {
      SCOPED_TRACE(operation);
      files.contents = saves;
      Launch();
      // Armed between the launch and the menu, so that the operations counted are those around the
      // booking.
      files.Arm(FaultyFiles::Fault::StopsThere, operation);
      Enter();
      Seconds(1);
      hasStruck = files.hasStruck;
      TakeErrors();
      files.Disarm();
      Launch();
      // Compared as a whole: cups taken without the arena's, or a loss counted with its hand-over
      // still waiting, would match neither.
      EXPECT_THAT(Now(), AnyOf(before, after));
    }
  });
}

TEST_F(Losses, APowerCutAnywhereLeavesAllOfItOrNone) {
  OnASimulatedDisk();
  ForEachLoss([&](const Booked& before, const Booked& after) {
    bool isShown = false;
    // Nothing to prepare: the booking starts with entering the menu, which belongs to the part
    // that is cut.
    CutThePowerAtEach([] {},
                      [&] {
                        Enter();
                        isShown = HasShownTheLoss();
                      },
                      [&](bool isSaved) {
                        ASSERT_THAT(Now(), AnyOf(before, after));
                        // Once the game counts it as saved, the state before the loss is no longer
                        // accepted.
                        if (isSaved) ASSERT_EQ(Now(), after);
                        if (isShown) ASSERT_EQ(Now(), after) << "the loss was shown";
                      });
  });
}

TEST_F(Sequences, AWonChestArrivesOnlyAtItsStep) {
  HandOverWin(1);
  Enter();
  ASSERT_TRUE(Place(0).isHaveChest) << "booked with the rest";
  const M_Chest& place = *Service<M_ChestMM>().MChestS.at(0);
  // The store has the chest, but its place on screen must still look empty.
  EXPECT_TRUE(place.GOB_Empty->IsActive());
  const M_ActMM& act = Service<M_ActMM>();
  // The chest step has begun once its group is fully visible; the closed chest appears on the
  // place shortly after, not at once.
  ASSERT_TRUE(RunUntil([&] { return act.canvasGroup_Chest->opacity >= 1; }));
  EXPECT_TRUE(place.GOB_Empty->IsActive()) << "it flies in from here";
  EXPECT_TRUE(RunUntil([&] { return place.GOB_Closed->IsActive(); }, 2));
}

}  // namespace
}  // namespace game
