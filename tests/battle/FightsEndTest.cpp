/*
 * Plays whole fights and checks that they finish and leave the board intact. One test sets each
 * army against every army, itself included; the other watches full boards during the fight and
 * after the recovery.
 */
#include "BattleTest.h"
#include "support/Screenshot.h"

namespace game {
namespace {

// The altar stands for its demons.
constexpr std::array kArmies{Human_Unit_Soldier,   Human_Unit_Knight,    Human_Unit_Archer, Elf_Unit_Horse,
                             Elf_Unit_Elf,         Orc_Unit_Bomber,      Orc_Unit_Imp,      Greed_Unit_Thief,
                             Greed_Unit_Mercenary, Orc_Tower_DemonsAltar};

class EveryFight : public BattleTest, public testing::WithParamInterface<TypeCard> {};

// Each parameter runs 20 fights on one board: ten foes without orchards, then the same ten with
// one on each side. The orchards stay once built, so the bare pass must come first; they go to
// column -2, clear of the armies at column 0.
TEST_P(EveryFight, EndsWithAndWithoutOrchards) {
  field.Place(kMine, {0, 0}, GetParam());
  for (const bool hasOrchards : {false, true}) {
    if (hasOrchards) Building(kMine, Elf_Tower_Orchard), Building(kTheirs, Elf_Tower_Orchard);
    for (const TypeCard foes : kArmies) {
      field.Place(kTheirs, {0, 0}, foes);
      field.LineUp();
      EXPECT_TRUE(FightToTheEnd()) << NameOf(foes) << (hasOrchards ? " with orchards" : "");
      field.Recover();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Of, EveryFight, testing::ValuesIn(kArmies),
                         [](const auto& army) { return std::string(NameOf(army.param)); });

TEST_F(BattleTest, FullBoardsFightWithinTheWallsAndAllComeHome) {
  field.FillBoards(2);
  Seconds(2);
  Shoot("battle-00");
  // Counted before the fight, so that a figure lost or left over after the recovery shows.
  const std::size_t figures = field.Scene().FindAllBelow<Combatant>().size();
  field.LineUp(2);
  Shoot("battle-01");
  field.Fight();
  for (int tick = 0; !field.IsDecided(); ++tick) {
    // 200 ticks of 0.6 seconds allow the fight 120 seconds.
    ASSERT_LT(tick, 200);
    Seconds(0.6);
    if (tick < 8) Shoot("battle-1" + KeyText(tick));
    for (const bool side : {kMine, kTheirs}) {
      for (const Ref<UnitOne>& unit : units.UnitsOf(side))
        ASSERT_TRUE(Rect({-2.9f, -6.5f}, {2.9f, 2.5f}).Contains(unit->Get_pos2()));
    }
  }
  field.Recover();
  Seconds(2);
  Shoot("battle-20");

  const std::vector<Combatant*> home = field.Scene().FindAllBelow<Combatant>();
  EXPECT_THAT(home, SizeIs(figures));
  for (const Combatant* figure : home)
    EXPECT_THAT(figure->node().Position(), IsWithin(0.6f, figure->cellOneActiv->Get_pos3()));
}

}  // namespace
}  // namespace game
