/*
 * Tests the computer opponent: how its stage follows the player's, how it spends gold, which laws
 * it takes and where its cards go. Some tests let the match run on the clock, while others set the
 * stage, hearts or gold and await one step of the opponent. Place goes straight to CardPlacer,
 * without a turn. Results are read from the board, the match and the progress store.
 */
#include "data/savers/LawSaver.h"
#include "match/MatchTest.h"
#include "match/flow/LawGifts.h"
#include "match/opponent/CardPlacer.h"

namespace game {
namespace {

class Opponents : public MatchTest {
 protected:
  // Only levels are counted, so the pool should hold nothing but cards that make one.
  int LevelsBuilt() {
    int levels = 0;
    for (const auto& cell : Look().cells) levels += !cell.isMy && cell.card != "not" ? cell.level : 0;
    return levels;
  }
  bool Place(TypeCard card, float armyHealth = 100) {
    // This is a copy, so dropping the closed cells leaves the board's own list as it was.
    CellList open = Board().lsitCellOne_enemy;
    std::erase_if(open, [](const auto& cell) { return !cell->isOpen; });
    return CardPlacer(open, Service<CardSaver>().Get_CardTable(card)).Place(armyHealth);
  }
};

TEST_F(Opponents, StayAtMostOneStageAhead) {
  StartTutorial();
  Seconds(40);
  EXPECT_EQ(Opponent().nEtap012, 2);
  EXPECT_TRUE(Board().IsHaveTypeCard(false, Human_Base_Castle));
  EXPECT_NE(CardOn(Cell(0, 0, false)), Human_Base_Castle);
  SkipTo(1);
  Seconds(40);
  EXPECT_EQ(Opponent().nEtap012, 3);
}

TEST_F(Opponents, CatchUpBeforeABattleWhenBehind) {
  // Each heart below 4 is worth one extra card: 3 hearts give 1, and 2 hearts give 2.
  for (const auto& [hearts, extraCards] : {std::pair{4, 0}, {3, 1}, {2, 2}}) {
    StartTutorial();
    // On an empty board this deck's first card makes a level; the second may be an upgrade.
    Match().allTypeEtapS_Fraction[5] = TypeFraction::Elf;
    Match().nEtap012 = 4;
    Opponent().nEtap012 = 5;
    Set(GameHeart_enemy, hearts);
    ASSERT_TRUE(RunUntil(
        [&] { return Match().typeProcessGame_enemy == GameSettingMM::TypeProcessGame::ready_Battle; }));
    // An upgrade may add units instead of a level, so a cell with more than 12 units counts as one
    // card in the sum below.
    const bool hasProcreated =
        std::ranges::any_of(Look().cells, [](const auto& cell) { return cell.units > 12; });
    EXPECT_EQ(LevelsBuilt() + hasProcreated, extraCards) << hearts;
  }
}

TEST_F(Opponents, ShopWhileTheirGoldLasts) {
  StartAlone();
  Opponent().nEtap012 = 14;
  Opponent().PlusGold(198);
  Await(Opponent().ProcessGame_Shop());
  // 99 of the 198 is expected to arrive; purchases at 10, 20 and 30 leave 39, one short of a next
  // step of 40.
  EXPECT_EQ(Progress().Get<float>(Game_Gold_enemy), 99 - 10 - 20 - 30);
}

TEST_F(Opponents, TakeOnlyGoodLawsWhenBehindAndNoneTwice) {
  StartAlone();
  using enum TypeLaw;
  // Both are marked good in the table itself, so that the opponent takes them and their effects
  // can be checked at the end.
  for (const TypeLaw law : {All_Loan, All_Overwork})
    const_cast<LawTable&>(Service<LawSaver>().Get_LawTable(law)).BOT_isGood = true;
  std::vector<TypeLaw> good;
  for (const TypeLaw law : Match().AllowedLaws()) {
    if (Service<LawSaver>().Get_LawTable(law).BOT_isGood) good.push_back(law);
  }

  Set(GameHeart_enemy, 4);
  // One turn more than there are good laws: the last finds none left.
  for (std::size_t turn = 0; turn <= good.size(); ++turn) Await(Opponent().ProcessGame_Law());
  EXPECT_THAT(Match().lawsCurrent_enemy, testing::UnorderedElementsAreArray(good));
  EXPECT_FLOAT_EQ(Progress().Get<float>(Game_Gold_enemy),
                  kLoanGold * Progress().Get<float>(Difficult_kofIncomeGold_enemy));
  EXPECT_TRUE(Match().isLaw_Overwork_enemy);
}

TEST_F(Opponents, PutCardsWhereTheyDoMostGood) {
  StartAlone();
  EXPECT_FALSE(Place(Elf_Unit_Horse, 4));
  Put(Human_Unit_Knight, 1, 0, 1, false);
  Put(Human_Unit_Knight, 0, 1, 1, false);
  Put(Human_Build_Tower, 1, 1, 1, false);
  for (const TypeCard never : {Orc_Better_Sacrifice, Greed_Better_Mortage}) EXPECT_FALSE(Place(never));

  // Cell 0,0 lies beside both knights, while -1,-1 is the corner opposite the tower.
  EXPECT_TRUE(Place(Human_Build_Barrack));
  EXPECT_EQ(CardOn(Cell(0, 0, false)), Human_Build_Barrack);
  EXPECT_TRUE(Place(Greed_Build_Vault));
  EXPECT_EQ(CardOn(Cell(-1, -1, false)), Greed_Build_Vault);
  Opponent().ProcessGame_More();
  // Either cell may open, but exactly one of them has to.
  EXPECT_NE(Cell(2, 0, false).isOpen, Cell(0, 2, false).isOpen);
}

}  // namespace
}  // namespace game
