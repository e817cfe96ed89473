#include <map>

#include "match/MatchTest.h"

namespace game {
namespace {

using CellRules = MatchTest;

TEST_F(CellRules, EachStateTakesItsOwnCards) {
  StartAlone();
  Set(Game_Gold, 30);
  const std::vector<CellOne*> cells{&Cell(2, 2),
                                    &Cell(0, 0),
                                    &Put(Human_Base_Castle, -1, -1),
                                    &Put(Human_Build_Tower, 0, -1),
                                    &Put(Human_Build_Barrack, 1, -1, 3),
                                    &Put(Orc_Tower_DemonsAltar, -1, 0),
                                    &Put(Human_Unit_Knight, 1, 0),
                                    &Put(Human_Unit_Archer, -1, 1, 3),
                                    &Put(Elf_Unit_Horse, 0, 1),
                                    &Put(Human_Build_Barrack, 0, 0, 1, false)};
  Cell(-1, 1).UseCard(Human_Better_SteelCoat);

  // closed, empty | castle, tower, top barracks, altar | knights, top coated archers, horses | the opponent's
  const std::pair<TypeCard, std::string_view> kTaken[] = {
      {Additional_Expand, "x........."},      {Human_Base_Castle, "..x......."},
      {Elf_Base_Treant, ".x........"},        {Human_Build_Tower, ".x.x......"},
      {Human_Build_Barrack, ".x.......x"},    {Human_Unit_Knight, ".x....x..."},
      {Human_Unit_Archer, ".x........"},      {Human_Better_WildCard, "..xx.xx.xx"},
      {Human_Better_SteelCoat, "......x..."}, {Orc_Better_Carnage, "......xx.."},
      {Elf_Better_Clone, "..xxxxxxxx"},       {Elf_Better_Procreate, "......xxx."},
      {Orc_Better_Sacrifice, "..xxxxxxxx"},   {Greed_Better_OverInvest, "...x..xxxx"},
      {Greed_Better_Mortage, "...xxxxxxx"}};
  for (const auto& [card, expected] : kTaken) {
    std::string taken;
    for (const CellOne* cell : cells) taken += cell->isCanUseCard(card) ? 'x' : '.';
    EXPECT_EQ(taken, expected) << NameOf(card);
  }

  Set(Game_Gold, 29);
  EXPECT_FALSE(Cell(1, 0).isCanUseCard(Greed_Better_OverInvest));
  EXPECT_FALSE(Cell(0, 0).Get_HodCell().isCanUseCard(false, Human_Unit_Knight));
  EXPECT_THROW(Cell(1, 0).isCanUseCard(TypeCard{77}), OutOfRangeError);
}

TEST_F(CellRules, LevelsAddUpAndAReusedCellStartsAfresh) {
  StartAlone();
  CellOne& cell = Put(Human_Unit_Knight, 0, 0, 2);
  cell.UseCard(Human_Better_WildCard);
  cell.UseCard(Elf_Better_Procreate);
  const CardLevel knights = Row(Human_Unit_Knight, 3);
  EXPECT_EQ(cell.Get_HodCell().Get_ListUnitOne().size(), knights.count + 9u);
  EXPECT_FLOAT_EQ(cell.statCurent_HP, knights.hp);
  EXPECT_FLOAT_EQ(cell.statCurent_Damage, knights.damage);

  const Ref<CellOne> neighbour = Put(Human_Build_Tower, 1, 0), diagonal = Put(Human_Unit_Archer, 1, 1);
  cell.UseCard(Orc_Better_Sacrifice);
  EXPECT_EQ(CardOn(cell), TypeCard::not_);
  EXPECT_FLOAT_EQ(neighbour->statCurent_Damage, Row(Human_Build_Tower, 2).damage);
  EXPECT_EQ(diagonal->Get_HodCell().Get_LvL(), 1);

  neighbour->UseCard(Greed_Better_Mortage);
  EXPECT_EQ(Gold(), 60);
  Match().AdoptLaw(true, TypeLaw::Alf_Populate);
  cell.UseCard(Human_Unit_Soldier);
  const CardLevel soldiers = Row(Human_Unit_Soldier);
  EXPECT_EQ(cell.Stat_countUnit, 2 * soldiers.count);
  EXPECT_FLOAT_EQ(cell.statCurent_Damage, soldiers.damage);
  EXPECT_FLOAT_EQ(cell.statCurent_HitsSecond, soldiers.rate);
}

TEST_F(CellRules, OverInvestmentCostsOnlyThePlayer) {
  StartAlone();
  Set(Game_Gold, 31);
  const CardLevel soldiers = Row(Human_Unit_Soldier);
  for (const bool isMy : {true, false}) {
    CellOne& cell = Put(Human_Unit_Soldier, 0, 0, 1, isMy);
    cell.UseCard(Greed_Better_OverInvest);
    Seconds(0.7);
    EXPECT_FLOAT_EQ(cell.statCurent_Damage, soldiers.damage * 1.15f);
    EXPECT_FLOAT_EQ(cell.statCurent_HitsSecond, soldiers.rate * 1.15f);
    EXPECT_FLOAT_EQ(cell.statCurent_HP, soldiers.hp * 1.15f);
    EXPECT_EQ(Gold(), 1);
  }
  EXPECT_EQ(Progress().Get<float>(Game_Gold_enemy), 0);
}

TEST_F(CellRules, IncomeFeedsDispensersAndThenMercenaries) {
  StartAlone();
  const int startGold = 3, income = Service<CardSaver>().Get_CardTable(Human_Base_Castle).stat_plusGold;
  ASSERT_GT(income, 0);
  Set(Game_Gold, startGold);
  CellOne& mercenaries = Put(Greed_Unit_Mercenary, -1, -1);
  CellOne& dispenser = Put(Greed_Tower_Dispenser, 1, 0);
  Put(Human_Base_Castle, 1, 1, 3);
  Put(Human_Base_Castle, 1, 1, 2, false);
  Match().AdoptLaw(true, TypeLaw::All_Overwork);
  EXPECT_EQ(mercenaries.Stat_countUnit, 1);

  // Three levels and the law: four payments, each of which speeds the dispenser up by half a per cent a gold.
  Await(Board().JobAllCell({}, true));
  const int gold = startGold + 4 * income;
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(mercenaries.Stat_countUnit, static_cast<int>(gold / 14.99f) + 1);
  Set(Game_Gold, 0);
  EXPECT_FLOAT_EQ(dispenser.statCurent_HitsSecond,
                  Row(Greed_Tower_Dispenser).rate * std::pow(1 + income / 200.f, 4.f));
  Await(mercenaries.JobCell({}));
  EXPECT_EQ(mercenaries.Get_HodCell().Get_ListUnitOne().size(), 1u);

  Await(Board().JobAllCell({}, false));
  EXPECT_FLOAT_EQ(Progress().Get<float>(Game_Gold_enemy),
                  2.f * income * Progress().Get<float>(Difficult_kofIncomeGold_enemy));
}

TEST_F(CellRules, BoostersWorkOnTheirNeighbours) {
  struct Case {
    TypeCard booster;
    int recruits;
    float health, damage, rate, towerDamage, altarDamage, altarRate;
  };
  constexpr float k = 1.02f * 1.02f;
  for (const Case& c :
       {Case{Human_Build_Barrack, 2, 1, 1, 1, 1, 1, 1}, Case{Human_Build_Blacksmith, 0, 1, k, 1, k, 1, 1},
        Case{Elf_Build_Forest, 0, k, 1, 1, 1, 1, 1}, Case{Greed_Build_Beacon, 0, 1, 1, k, 1, 1, k}}) {
    SCOPED_TRACE(NameOf(c.booster));
    StartAlone();
    CellOne &units = Put(Human_Unit_Soldier, 1, 0), &diagonal = Put(Human_Unit_Soldier, 1, 1);
    CellOne &tower = Put(Human_Build_Tower, -1, 0), &altar = Put(Orc_Tower_DemonsAltar, 0, 1);
    Await(Put(c.booster, 0, 0, 2).JobCell({}));

    const CardLevel soldiers = Row(Human_Unit_Soldier), towers = Row(Human_Build_Tower),
                    altars = Row(Orc_Tower_DemonsAltar);
    EXPECT_EQ(units.Stat_countUnit, soldiers.count + c.recruits);
    EXPECT_FLOAT_EQ(units.statCurent_HP, soldiers.hp * c.health);
    EXPECT_FLOAT_EQ(units.statCurent_Damage, soldiers.damage * c.damage);
    EXPECT_FLOAT_EQ(units.statCurent_HitsSecond, soldiers.rate * c.rate);
    EXPECT_FLOAT_EQ(tower.statCurent_Damage, towers.damage * c.towerDamage);
    EXPECT_FLOAT_EQ(altar.statCurent_Damage, altars.damage * c.altarDamage);
    EXPECT_FLOAT_EQ(altar.statCurent_HitsSecond, altars.rate * c.altarRate);
    EXPECT_FLOAT_EQ(diagonal.Stat_countUnit + diagonal.statCurent_HP + diagonal.statCurent_Damage,
                    soldiers.count + soldiers.hp + soldiers.damage);
  }
}

TEST_F(CellRules, ACardOfUnitsAndATowerIsBoostedForEach) {
  StartAlone();
  // No shipped card is both, but a table may make one so.
  const_cast<CardTable&>(Service<CardSaver>().Get_CardTable(Human_Unit_Soldier)).isTower = true;
  CellOne& units = Put(Human_Unit_Soldier, 1, 0);
  Await(Put(Human_Build_Blacksmith, 0, 0).JobCell({}));
  EXPECT_FLOAT_EQ(units.statCurent_Damage, Row(Human_Unit_Soldier).damage * 1.02f * 1.02f);
}

TEST_F(CellRules, WhatACardMakesFollowsItsKindWhateverItsRowNames) {
  StartAlone();
  CardSaver& cards = Service<CardSaver>();
  const_cast<CardTable&>(cards.Get_CardTable(Human_Better_WildCard)).typeBuild = TypeBuild::Human_Castle;
  const_cast<CardTable&>(cards.Get_CardTable(Human_Unit_Knight)).typeBuild = TypeBuild::Human_Tower;
  EXPECT_FALSE(Cell(0, 0).isCanUseCard(Human_Better_WildCard));
  EXPECT_EQ(Put(Human_Unit_Knight, 0, 0).Stat_countUnit, Row(Human_Unit_Knight).count);
  EXPECT_EQ(Cell(0, 0).Get_HodCell().Get_BuildOne(), nullptr);
}

// Exploration opens three of its own side's closed cells, or what is left when that is fewer, and leaves
// them empty. It is played as an adopted law is, through the board's dispatch of laws.
TEST_F(CellRules, ExplorationOpensUpToThreeClosedCellsAtRandom) {
  StartAlone();
  CellList& cells = Board().CellsOf(true);
  const int opponentsOpen = CountOpen(false);
  // Returns the closed ones that it opened.
  const auto explore = [&](int closed) {
    const std::size_t firstClosed = cells.size() - static_cast<std::size_t>(closed);
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->isOpen = i < firstClosed;
    Board().DoLaw(true, TypeLaw::All_Exploration);
    std::vector<std::size_t> opened;
    for (std::size_t i = firstClosed; i < cells.size(); ++i) {
      if (cells[i]->isOpen) opened.push_back(i - firstClosed);
    }
    return opened;
  };
  for (const auto& [closed, opened] : {std::pair{2, 2}, {0, 0}, {1, 1}, {3, 3}, {5, 3}, {16, 3}}) {
    EXPECT_EQ(std::ssize(explore(closed)), opened) << closed;
    EXPECT_EQ(CountOpen(true), std::ssize(cells) - closed + opened) << closed;
  }

  // Every order of the closed cells is as likely as any other, so each three of the six open together
  // about as often as any other three. Counting whole sets catches a shuffle that favours some of them
  // while every two still open together about equally often.
  constexpr int kClosed = 6, kSeeds = 6000;
  std::map<std::vector<std::size_t>, int> together;
  for (int seed = 0; seed < kSeeds; ++seed) {
    runtime->random() = Random(static_cast<std::uint64_t>(seed));
    const std::vector<std::size_t> opened = explore(kClosed);
    ASSERT_EQ(opened.size(), 3u);
    for (const std::size_t i : opened) ASSERT_EQ(CardOn(*cells[cells.size() - kClosed + i]), TypeCard::not_);
    ++together[opened];
  }
  // The spread is the sum of (count - expected)^2 / expected over all 20 sets. On these seeds the fair
  // shuffle gives 20.6, near the 19 that chance gives on average, and on other seeds it would cross the
  // bound of 40 about 3 times in 1000. Swapping each cell with any cell gives 114.8 here, and a pick
  // among 10 of the sets, in which each two cells stand together twice, gives 6008.
  EXPECT_EQ(together.size(), 20u);
  const double expected = kSeeds / 20.0;
  double spread = 0;
  for (std::size_t a = 0; a < kClosed; ++a) {
    for (std::size_t b = a + 1; b < kClosed; ++b) {
      for (std::size_t c = b + 1; c < kClosed; ++c) {
        const double off = together[{a, b, c}] - expected;
        spread += off * off / expected;
      }
    }
  }
  EXPECT_LT(spread, 40);
  EXPECT_EQ(CountOpen(false), opponentsOpen);
}

TEST_F(CellRules, TheManglerGainsOnlyWhileItFindsAVictim) {
  StartAlone();
  CellOne &victim = Put(Human_Unit_Knight, 1, 0), &mangler = Put(Orc_Tower_Mangler, 0, 0, 2);
  Await(mangler.JobCell({}));
  Await(mangler.JobCell({}));
  EXPECT_EQ(CardOn(victim), TypeCard::not_);
  EXPECT_FLOAT_EQ(mangler.statCurent_Damage,
                  Row(Orc_Tower_Mangler, 2).damage + 2 * Row(Human_Unit_Knight).count);
}

}  // namespace
}  // namespace game
