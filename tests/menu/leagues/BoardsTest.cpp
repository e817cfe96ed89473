/*
 * Checks where the player stands on the league boards and how the small board moves the player's
 * row after a win. The fixture fills the board with rivals of known cups, so a place can be worked
 * out from the player's cups alone, and the tests read it from the row that is visible.
 */
#include "menu/MenuTest.h"
#include "menu/leagues/M_WindRanks.h"
#include "menu/leagues/M_WindRanksMini.h"
#include "menu/tabs/MetaMM.h"

namespace game {
namespace {

// A board of 200 rows, whose n-th has 201 - n cups.
class Boards : public MenuTest {
 protected:
  Boards() {
    for (int cups = 200; cups > 0; --cups)
      Service<DataLigaMM>().Get_listLiderSave().push_back({.nameUser = "rival", .countCup = cups});
  }

  // Of the player's row, which must be in sight.
  std::string PlaceShown(RankBoard& board) {
    for (const VisibleText& seen : VisibleTexts()) {
      if (seen.text == "Player10453" && seen.node->IsUnder(*board.gobContent))
        return seen.node->GetAbove<M_RankOne>().text_Lvl->GetText();
    }
    return "out of sight";
  }
};

TEST_F(Boards, ThePlayerStandsAboveEqualsAndIsScrolledTo) {
  Enter();
  // Equal cups put the player first: with 200 the top rival is tied, giving place 1. With 100, the
  // rivals from 101 to 200 stand above, giving 101.
  for (const auto& [cups, place] : {std::pair{200, "1"}, {100, "101"}, {0, "201"}}) {
    Set(Meta_CupCurent, cups);
    Touch("tab_ranks");
    EXPECT_EQ(PlaceShown(Scene().GetBelow<M_WindRanks>()), place);
    Touch("tab_battle");
  }
}

TEST_F(Boards, ABoardOpenedAtOnceKeepsItsRows) {
  // Waits for the scene alone instead of entering as usual, so that the tab is opened as early as
  // possible.
  ASSERT_TRUE(RunUntil([&] { return runtime->tree().CurrentSceneIndex() == kMenuScene; }));
  Frames();
  Service<MetaMM>().OpenVkladka(TypeMetaVkladka::Ranks);
  Seconds(1);
  EXPECT_EQ(PlaceShown(Scene().GetBelow<M_WindRanks>()), "201");
}

TEST_F(Boards, AfterAWinThePlayersRowGlidesUpAndTheWindowCloses) {
  Set(Meta_CupCurent, 100);
  Enter();
  auto& board = Scene().GetBelow<M_WindRanksMini>();
  const auto rowUnderTheCopy = [&] {
    const auto distance = [&](const Node* row) {
      return Distance(row->Position(), board.mir_RankOneMy->node().Position());
    };
    // The gliding copy has no place of its own to read, so the nearest row beneath it tells how
    // far it has come.
    return std::ranges::min(board.gobContent->Children(), {}, distance)->Get<M_RankOne>().text_Lvl->GetText();
  };
  board.DoOpenWind();
  // The glide starts from 80 cups: 120 rivals have more, hence 121. It ends at the 100 now stored,
  // hence 101.
  board.UpdateParam(80, 0);
  EXPECT_EQ(board.gobContent->ChildCount(), 102);
  EXPECT_EQ(rowUnderTheCopy(), "121");
  Seconds(3.9);
  EXPECT_EQ(rowUnderTheCopy(), "101");
  EXPECT_EQ(PlaceShown(board), "101");
  Seconds(0.2);
  EXPECT_FALSE(board.IsOpenWind());
}

}  // namespace

}  // namespace game
