/*
 * Checks how a cup count maps to a league and how a generated leaderboard fits its league, using a
 * small table that the fixture installs before each test. Sizes are checked as ranges, and the
 * extremes are judged only over ten boards per league. Splitting of nicknames is tested without
 * the stores.
 */
#include "data/StoresTest.h"

namespace game {
namespace {

class LeaguesTest : public StoresTest {
 protected:
  LeaguesTest() {
    tables.leagues.clear();
    // League 30 has no league 29 below it and ends at 600 cups, so a count past every league, such
    // as 5000, has to give 5.
    for (const int level : {1, 2, 3, 4, 5, 30})
      tables.leagues.push_back({.lvlLiga = level, .maxCup = 20 * level});
    Reinstall();
  }

  DataLigaMM& leagues() { return The<DataLigaMM>(); }
};

TEST_F(LeaguesTest, ACupCountBelongsToTheLowestLeagueThatEndsAboveIt) {
  for (const auto& [cups, level] : {std::pair{0, 1}, {19, 1}, {20, 2}, {99, 5}, {5000, 5}}) {
    EXPECT_EQ(leagues().Get_LigaTable_fromCup(cups)->lvlLiga, level) << cups;
  }
}

TEST_F(LeaguesTest, ABoardFitsItsLeagueAndIsSaved) {
  const struct {
    int level, fewestRows, mostRows, lowestCups, avatars;
  } cases[] = {{1, 66, 99, 0, 6},
               {2, 100, 149, 15, 7},
               {3, 200, 299, 35, 10},
               {4, 200, 299, 55, 15},
               {5, 200, 299, 75, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    std::set<int> cups, avatars;
    for (int round = 0; round < 10; ++round) {
      leagues().Set_LiderBoard(c.level);
      const auto& board = leagues().Get_listLiderSave();
      std::set<std::string> names;
      for (const LiderSave& row : board)
        names.insert(row.nameUser), cups.insert(row.countCup), avatars.insert(row.indexImg);
      EXPECT_THAT(std::ssize(board), testing::AllOf(testing::Ge(c.fewestRows), testing::Le(c.mostRows)));
      EXPECT_EQ(names.size(), board.size());
      EXPECT_TRUE(std::ranges::is_sorted(board, std::greater{}, &LiderSave::countCup));
    }
    // Above league 1, scores start 5 cups under the end of the league below, 40 - 5 = 35 for
    // league 3, and stop one short of their own end, 59.
    EXPECT_EQ(*cups.begin(), c.lowestCups);
    EXPECT_EQ(*cups.rbegin(), 20 * c.level - 1);
    EXPECT_EQ(*avatars.rbegin(), c.avatars - 1);
  }

  const LiderSave last = leagues().Get_listLiderSave().back();
  Launch();
  EXPECT_THAT(leagues().Get_listLiderSave().back(),
              testing::FieldsAre(false, last.indexImg, last.nameUser, last.countCup));
}

TEST_F(LeaguesTest, ABoardNeedsItsLeagueAndTheOneBelow) {
  EXPECT_THROW(leagues().Set_LiderBoard(6), KeyNotFoundError);
  EXPECT_THROW(leagues().Set_LiderBoard(30), KeyNotFoundError);
}

TEST(Nicknames, AreSplitAtEveryCommaAndTrimmed) {
  EXPECT_THAT(SplitNicknames("a, b c ,\n, d,"), testing::ElementsAre("a", "b c", "", "d", ""));
}

}  // namespace
}  // namespace game
