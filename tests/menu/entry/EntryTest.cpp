/*
 * Covers the way from the menu into a match: which arena the carousel opens on, how it turns, what
 * the play button shows, and how the fee is paid and the search started. Arenas, cups and gems are
 * set in the stores, the menu is entered or relaunched, and the result is read from the page, the
 * button and the open windows. Fees and locks follow the arena in view, so a test must bring the
 * right page up before it taps play.
 */
#include "menu/MenuTest.h"
#include "menu/arenas/M_ArenaMM.h"
#include "menu/entry/M_but_PVP.h"

namespace game {
namespace {

class Entry : public MenuTest {
 protected:
  // Pages count from 0 and arenas from 1: page 1 shows arena 2.
  int Page() { return Service<M_ArenaMM>().indexArenaCurent; }
  void Swipe(float pixels, int frames = 10) {
    Hand().Drag({270, 700}, {270 + pixels, 700}, frames);
    // Leaves the carousel time to settle, so that the page read next is the final one.
    Seconds(1.5);
  }
};

TEST_F(Entry, TheMenuOpensOnTheHighestArenaThatCanBePaid) {
  Enter();
  OpenArenas(3);
  // The cases below make sense only with a free first arena and rising fees.
  ASSERT_TRUE(Fee(1) == 0 && Fee(2) < Fee(3));
  // One gem below the third fee still pays for the second arena, so page 1 stays in view.
  for (const auto& [gems, page] : {std::pair{0, 0}, {Fee(2), 1}, {Fee(3) - 1, 1}, {Fee(3), 2}}) {
    Set(Meta_Gem, gems);
    Relaunch();
    EXPECT_EQ(Page(), page) << gems << " gems";
  }
  // Without gems, and with arena 3 done, the free first arena is the one left to win.
  Arena(3).isComplete = true;
  Service<DataArenaMM>().Save_ArenaSave();
  Set(Meta_Gem, 0);
  Relaunch();
  EXPECT_EQ(Page(), 0) << "an arena that can still be won comes first";
  Arena(1).isComplete = Arena(2).isComplete = true;
  Service<DataArenaMM>().Save_ArenaSave();
  Relaunch();
  EXPECT_EQ(Page(), 2) << "else the highest completed one";
}

TEST_F(Entry, SwipesAndSideTapsTurnTheCarousel) {
  Enter();
  Swipe(-100);
  EXPECT_EQ(Page(), 0) << "less than half a page";
  Swipe(-240, 1);
  EXPECT_EQ(Page(), 1) << "a flick of one frame";
  EXPECT_TRUE(Shows(Format("Win {0} more cups\nto unlock!", CupsToOpen(2))));
  EXPECT_NEAR(Service<M_ArenaMM>().Get_MArenaCurent().node().Position().x, 270, 0.1);
  // Taps near the edges turn by one page and 400 is too near the middle. The second tap at 500 on
  // page 3 finds nothing further right.
  for (const auto& [x, page] : {std::pair{500, 2}, {400, 2}, {500, 3}, {500, 3}, {40, 2}}) {
    Tap({x, 700});
    EXPECT_EQ(Page(), page) << x;
  }
  Touch("play");
  EXPECT_FALSE(IsOpen(TypeWind::Meta_FindOpponent)) << "the arena is locked";
}

TEST_F(Entry, ThePlayButtonShowsWhetherTheArenaInViewCanBeEntered) {
  OpenArenas(2);
  Enter();
  // A fee of 0 would make the cases for paying and for free entry look alike.
  ASSERT_GT(Fee(2), 0);
  ASSERT_GT(Fee(3), 0);
  // `page` counts from 0. A missing gem turns the price red but leaves it opaque; a completed or
  // locked arena fades the price instead. In all three the button neither pulses nor opens the
  // search.
  const struct {
    const char* what;
    int page, gems;
    bool isComplete, isRed, isFree;
    float opacity;
    bool isLive;
  } cases[] = {
      {"the gems pay the fee exactly", 1, Fee(2), false, false, false, 1, true},
      {"a gem short", 1, Fee(2) - 1, false, true, false, 1, false},
      {"the first arena not completed is free", 0, 0, false, false, true, 1, true},
      {"a completed arena", 1, 0, true, false, true, 0.35f, false},
      {"a locked arena", 2, Fee(3), false, false, false, 0.35f, false},
  };
  for (const auto& arena : cases) {
    SCOPED_TRACE(arena.what);
    // Looked up in each pass, because the relaunch at the end of a pass builds a new scene.
    const M_but_PVP& button = Scene().GetBelow<M_but_PVP>();
    Arena(2).isComplete = arena.isComplete;
    Service<M_ArenaMM>().snapfolioRect->GotoPage(arena.page);
    Seconds(1);
    Set(Meta_Gem, arena.gems);  // refreshes the button at once
    EXPECT_EQ(button.textPrice->GetColor(), arena.isRed ? kRed : kWhite);
    EXPECT_EQ(button.CanvasGroup_notfee->node().IsActive(), arena.isFree);
    EXPECT_EQ(button.CanvasGroup_fee->node().IsActive(), !arena.isFree);
    EXPECT_EQ(button.CanvasGroup_fee->opacity, arena.opacity);
    EXPECT_EQ(button.CanvasGroup_notfee->opacity, arena.opacity);
    Seconds(0.35);
    EXPECT_EQ(button.buttonThis->node().LocalScale().x > 1.01f, arena.isLive) << "pulses";
    Touch("play");
    EXPECT_EQ(IsOpen(TypeWind::Meta_FindOpponent), arena.isLive);
    // A case that got through leaves the search open, which would cover the menu for the next one.
    if (IsOpen(TypeWind::Meta_FindOpponent)) Relaunch();
  }
}

TEST_F(Entry, TheFeeIsPaidOnceAndTheMatchLoads) {
  OpenArenas(2);
  const int fee = Fee(2);
  // With the fee in hand the menu opens on arena 2. The gems are lowered only afterwards, so the
  // page stays and the refusal concerns this arena.
  Set(Meta_Gem, fee + 5);
  Enter();
  Set(Meta_Gem, fee - 1);
  Touch("play");
  EXPECT_FALSE(IsOpen(TypeWind::Meta_FindOpponent));

  Set(Meta_Gem, fee + 5);
  DoubleTap("play");
  // fee + 5 less one fee: the second tap took nothing.
  EXPECT_EQ(Get(Meta_Gem), 5);
  EXPECT_EQ(Get(GAME_numberArena), 2);
  // Once the search is on, no button is left to tap, so it cannot be left or started twice.
  EXPECT_THAT(playtest::ReachableButtons(), testing::IsEmpty());
  AwaitScene(kMatchScene);
}

TEST_F(Entry, TheSearchWaitsForTheNetwork) {
  platform.isNetworkReachable = false;
  Enter();
  Touch("arena_info");
  const int w = ArenaRow(1).Win_Gem;
  EXPECT_TRUE(Shows(Format("{0}", 5 * w)) && Shows(Format("{0}", 20 * w))) << "the completion bonus";
  Touch("play");
  // However long the network is away, the notice stays and the search does not begin.
  Seconds(10);
  EXPECT_TRUE(IsOpen(TypeWind::Meta_NoInter) && !IsOpen(TypeWind::Meta_FindOpponent));
  platform.isNetworkReachable = true;
  // No second tap is made: the search starts by itself once the network is back.
  Seconds(1.1);
  EXPECT_TRUE(!IsOpen(TypeWind::Meta_NoInter) && IsOpen(TypeWind::Meta_FindOpponent));
  AwaitScene(kMatchScene);
}

TEST_F(Entry, AMenuThatWasNotReachedThroughTheStartGoesBackThere) {
  Enter();
  // Clears the mark that the start has run, then loads the menu directly.
  Service<ConfigMM>().PROGRAM_isInit = false;
  runtime->tree().LoadScene(kMenuScene);
  Frames(3);
  EXPECT_FALSE(IsOpen(TypeWind::Meta_Battle));
  Enter();
  EXPECT_TRUE(IsOpen(TypeWind::Meta_Battle));
}

}  // namespace

}  // namespace game
