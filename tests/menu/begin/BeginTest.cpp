#include "support/GameTest.h"

namespace game {
namespace {

using enum DataMainPeremen;

class Begin : public GameTest {
 protected:
  // Saved, as a lost match leaves them.
  void LeaveAMatchBehind(bool isTutorialOwed) {
    Launch();
    // Once the store has started, its files are the current version's.
    Frames();
    IDataMainManager& progress = Progress();
    progress.SetDataMain(isTutorialNeed, isTutorialOwed, false);
    progress.SetDataMain(Game_Gold, 70, false);
    progress.SetDataMain(GameHeart_my, 0, false);
    progress.SetDataMain(GameHeart_enemy, 2, false);
    if (isTutorialOwed) {
      progress.SetDataMain(GAME_numberArena, 3, false);
      for (const DataMainPeremen flag : {GAME_isPlayStart, GAME_isPlayEnd, GAME_isHaveReward_loss})
        progress.SetDataMain(flag, true, false);
    }
    progress.Save();
    Launch();
  }
};

TEST_F(Begin, WhileTheTutorialIsOwedTheRunGoesToItsMatchOnTheFirstArenaForFree) {
  LeaveAMatchBehind(true);
  const int gems = Progress().Get<int>(Meta_Gem);
  AwaitScene(kMatchScene);
  EXPECT_EQ(Progress().Get<int>(GameHeart_my), 5);
  EXPECT_EQ(Progress().Get<int>(GameHeart_enemy), 5);

  // And on disk: no fee was taken, and the match to come is the first arena's.
  Launch();
  EXPECT_EQ(Progress().Get<int>(Meta_Gem), gems);
  EXPECT_EQ(Progress().Get<int>(GAME_numberArena), 1);
  for (const DataMainPeremen flag : {GAME_isPlayEnd, GAME_isHaveReward_win, GAME_isHaveReward_loss})
    EXPECT_FALSE(Progress().Get<bool>(flag)) << NameOf(flag);
}

TEST_F(Begin, OtherwiseItRefillsTheMatchValuesAndGoesToTheMenu) {
  LeaveAMatchBehind(false);
  AwaitScene(kMenuScene);
  EXPECT_EQ(Progress().Get<int>(Game_Gold), 0);
  EXPECT_EQ(Progress().Get<int>(GameHeart_my), 5);
  EXPECT_EQ(Progress().Get<int>(GameHeart_enemy), 5);
}

}  // namespace
}  // namespace game
