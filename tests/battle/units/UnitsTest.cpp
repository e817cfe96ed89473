/*
 * Sets units on cells and checks mounting, stats, searches, movement, death with recovery, and
 * gold earned by hits. LineUp takes the units to their battle places and pairs riders with horses,
 * SetStats works the horse and the side's laws into a unit's values, and Recover brings everyone
 * back to the cells unmounted. Some tests run whole battles through Fight; others place units by
 * hand with Stand and start them one by one with GoFight, so that distances are known exactly.
 */
#include "BattleTest.h"
#include "battle/formations/PosMM.h"
#include "battle/units/UnitModel.h"

namespace game {
namespace {

using Units = BattleTest;

TEST_F(Units, HorsesTakeFreeNeighboursAndTheRestFightOnFoot) {
  CellOne& first = Group(kMine, Elf_Unit_Horse, 3);
  CellOne& riders = Group(kMine, Human_Unit_Knight, 2);
  CellOne& second = Group(kMine, Elf_Unit_Horse, 3);
  Group(kMine, Elf_Unit_Horse, 1);
  field.LineUp(1);

  // The groups hold 3 + 2 + 3 + 1 = 9 units, and a horse that is being ridden leaves its side's
  // list.
  EXPECT_THAT(units.UnitsOf(kMine), SizeIs(9 - 2));
  const CellOne& stable = *UnitsOn(riders)[0]->horseUnitOne->cellOneActiv;
  // Either group of three may serve, but both riders must draw from the same one; the single horse
  // in the last group must not be taken.
  EXPECT_THAT(&stable, AnyOf(&first, &second));
  for (const Ref<UnitOne>& rider : UnitsOn(riders)) {
    const UnitOne& horse = *rider->horseUnitOne;
    EXPECT_EQ(horse.cellOneActiv, &stable);
    EXPECT_THAT(horse.node().Position(), IsNear(rider->node().Position()));
    EXPECT_THAT(horse.node().Up(), IsNear(kUp));
    EXPECT_THAT(units.UnitsOf(kMine), Not(Contains(rider->horseUnitOne)));
  }
}

TEST_F(Units, ACrowdedCellDrawsItsFiguresSmallerOnlyWhileTheyStandOnIt) {
  constexpr int kCrowd = 18;
  const CellOne& crowd = Group(kMine, Human_Unit_Soldier, kCrowd);
  const float onTheCell = field.Service<PosMM>().FigureScale(kCrowd);
  // Guards the test itself: if 18 figures were drawn at full size, the comparison below would
  // prove nothing.
  ASSERT_LT(onTheCell, 1);
  const auto drawnAs = [&] {
    std::vector<float> scales;
    for (const Ref<UnitOne>& unit : UnitsOn(crowd)) scales.push_back(unit->look->LocalScale().x);
    return scales;
  };
  field.LineUp();
  EXPECT_THAT(drawnAs(), Each(testing::FloatNear(1, 1e-4f)));
  field.Recover();
  Seconds(1);
  EXPECT_THAT(drawnAs(), Each(testing::FloatNear(onTheCell, 1e-4f)));
}

TEST_F(Units, AHorseAndTheLawsRaiseTheStatsAndTheHorseSharesTheBooking) {
  UnitOne& knight = One(kMine, Human_Unit_Knight, 100, 20);
  knight.cellOneActiv->statCurent_HitsSecond = 1;
  UnitOne& horse = One(kMine, Elf_Unit_Horse, 50);
  field.LineUp();
  // SetStats runs anew on each call, so the repeated checks also show that bonuses do not pile up.
  const auto stats = [&] {
    knight.SetStats();
    return Vec4(knight.health, knight.damage, knight.betweenHit,
                knight.gameSubject->speedMove / knight.speedMove);
  };
  // Health is 100 + 50 from the horse and damage 20 + 10, while the speed doubles.
  EXPECT_THAT(stats(), IsNear(Vec4(150, 30, 1 / 4.5f, 2)));
  // Only the second number is booked, and it is split by each one's part in the damage: of 30, the
  // knight gets 20 and the horse 10.
  knight.Iam_hitOtherUnit(50, 30);
  EXPECT_FLOAT_EQ(Booked(knight), 20);
  EXPECT_FLOAT_EQ(Booked(horse), 10);

  // The foes adopt the laws first. The second round then finds the knight's stats unchanged before
  // its own side adopts them.
  for (const bool side : {kTheirs, kMine}) {
    EXPECT_THAT(stats(), IsNear(Vec4(150, 30, 1 / 4.5f, 2)));
    EXPECT_EQ(units.FORBOT_getHP(kMine), 150);
    for (const TypeLaw law : {TypeLaw::All_Feast, TypeLaw::All_Leatherworks, TypeLaw::All_SharpBlades})
      Adopt(side, law);
  }
  EXPECT_THAT(stats(), IsNear(Vec4(200, 39, 1 / 4.5f, 3)));
  // FORBOT_getHP doubles from 150 to 300 while the knight's health goes to 200, so one cannot
  // stand in for the other.
  EXPECT_EQ(units.FORBOT_getHP(kMine), 300);
}

TEST_F(Units, TheFallenReturnToTheirCellsAndFightProperlyInTheNextBattle) {
  UnitOne& rider = One(kMine, Human_Unit_Soldier, 10, 1);
  UnitOne& horse = One(kMine, Elf_Unit_Horse, 25);
  UnitOne& foe = One(kTheirs, Human_Unit_Soldier, 100, 10);
  // Recovered in the middle of dying, and long after.
  for (const double secondsDead : {0.3, 2.0, 0.0}) {
    field.LineUp();
    field.Fight();
    ASSERT_TRUE(RunUntil([&] { return Lost(foe) > 0; }, 5));
    EXPECT_LT(Distance(rider.Get_pos2(), foe.Get_pos2()), 0.22f);
    EXPECT_EQ(horse.unitAnim->node().Get<ClipPlayer>().Current(), horse.unitAnim->run.get());
    ASSERT_TRUE(RunUntil([&] { return units.IS_winEnemy(); }, 10));
    const Vec2 grave = rider.Get_pos2();
    Seconds(secondsDead);
    // A fallen unit must stay where it died, without sliding on or being pushed.
    EXPECT_THAT(rider.Get_pos2(), IsNear(grave));
    EXPECT_EQ(rider.node().IsActive(), secondsDead < 1);

    field.Recover();
    Seconds(1.5);
    // A lone unit does not stand on the cell's origin but on the one point that PosMM gives for a
    // count of 1.
    const Vec3 slot(field.Service<PosMM>().GetListPos(1).at(0), 0);
    for (const UnitOne* unit : {&rider, &horse, &foe}) {
      EXPECT_TRUE(unit->isAlive && unit->node().IsActiveInHierarchy() && !unit->isHaveHorse);
      EXPECT_THAT(unit->node().Scale(), IsNear(kOne));
      EXPECT_THAT(unit->unitVizual->node().Position(), IsNear(unit->cellOneActiv->Get_pos3() + slot));
    }
  }
}

TEST_F(Units, SearchesTakeTheFirstOfEqualsAndMayPassOverTheDoomed) {
  Group(kTheirs, Human_Unit_Soldier, 4);
  field.LineUp();
  const UnitList side = units.UnitsOf(kTheirs);
  for (int i = 0; const float x : {3, -1, 1, -3}) Stand(*side[i++], {x, 0});

  Ref<UnitOne> found;
  const auto search = [&](bool isFar, bool isFuture) {
    EXPECT_TRUE(isFar ? units.FindFarUnit(found, {0, 0}, kTheirs, isFuture)
                      : units.FindCloseUnit(found, {0, 0}, kTheirs, isFuture));
    return std::ranges::find(side, found) - side.begin();
  };
  // The units at 3 and -1 are marked as doomed, which matters only to searches with isFuture set.
  side[0]->isAlive_future = side[1]->isAlive_future = false;
  // From 0, the units at -1 and 1 are equally close, and the earlier in the list wins (1);
  // likewise 3 beats -3 as the farthest (0). With the doomed passed over, 1 and -3 remain (2 and
  // 3).
  EXPECT_THAT(
      (std::array{search(false, false), search(true, false), search(false, true), search(true, true)}),
      ElementsAre(1, 0, 2, 3));
  EXPECT_FALSE(units.FindCloseUnit(found, {0, 0}, kMine, false));
  // A search that finds nobody returns false and leaves the ref as it was, here at the last hit.
  EXPECT_EQ(found, side[3]);

  UnitList nearest;
  units.FindCloseUnit(nearest, 20, {-2.5f, 0}, kTheirs, true);
  // When more are asked for than exist, all come back in the side's order, not by distance.
  EXPECT_EQ(nearest, side);
  units.FindCloseUnit(nearest, 2, {-2.5f, 0}, kTheirs, true);
  // From -2.5 the distances are 5.5, 1.5, 3.5 and 0.5, so the list is nearest first. It includes
  // side[1], though that one is doomed.
  EXPECT_THAT(nearest, ElementsAre(side[3], side[1]));
}

TEST_F(Units, AnArcherRunsIntoRangeAnElfShootsTheFarthestAndThievesLeap) {
  UnitOne &archer = One(kMine, Human_Unit_Archer), &elf = One(kMine, Elf_Unit_Elf);
  UnitOne &near = One(kTheirs), &far = One(kTheirs);
  UnitOne &myThief = One(kMine, Greed_Unit_Thief), &theirThief = One(kTheirs, Greed_Unit_Thief);
  field.LineUp();
  for (UnitOne* thief : {&myThief, &theirThief}) {
    const Vec2 start = thief->Get_pos2();
    thief->GoFight();
    // The leap of 3.5 towards the other side is made inside GoFight itself, before any frame
    // passes. Each thief is then disposed of, so that it takes no part in what follows.
    EXPECT_THAT(thief->Get_pos2() - start, IsWithin(0.101f, Vec2(0, thief->isMy ? 3.5f : -3.5f)));
    thief->Dispose();
  }

  Stand(archer, {0, -4}), Stand(elf, {2, -4}), Stand(near, {0, 0}), Stand(far, {-2, 2});
  archer.GoFight(), elf.GoFight();
  Seconds(3);
  // The archer starts 4 away from its target and halts 3 away.
  EXPECT_THAT(archer.Get_pos2(), IsWithin(0.12f, Vec2(0, -3)));
  EXPECT_EQ(archer.node().Get<Body2D>().Mass(), 15);
  EXPECT_THAT(elf.Get_pos2(), IsNear(Vec2(2, -4)));
  // The elf has near at about 4.5 and far at about 7.2, and turns to far: (-2, 2) - (2, -4) = (-4,
  // 6).
  EXPECT_THAT(elf.node().Up(), IsNear(Normalized(Vec3(-4, 6, 0))));
  EXPECT_GT(Lost(near), 0);
  // The elf shoots at the other foe, so all that near has lost must be booked to the archer.
  EXPECT_NEAR(Booked(archer), Lost(near), 1e-3f);
  EXPECT_GT(Lost(far), 0);
}

TEST_F(Units, TheIdleTakeUpTheFightWhenAFoeAppears) {
  UnitOne& soldier = One(kMine, Human_Unit_Soldier, 1000, 100);
  BuildOne& altar = Building(kTheirs, Orc_Tower_DemonsAltar);
  field.LineUp();
  ASSERT_TRUE(FightToTheEnd());
  Seconds(1);
  const Vec2 rest = soldier.Get_pos2();
  Seconds(1);
  // With no foe left the soldier must really stand still; only then does the new demon prove that
  // an idle unit is woken.
  EXPECT_THAT(soldier.Get_pos2(), IsNear(rest));

  units.DO_Demon(altar);
  EXPECT_TRUE(RunUntil([&] { return units.IS_winMy(); }, 10));
}

TEST_F(Units, MidasTouchPaysItsOwnSideForFourHitsInAHundred) {
  UnitOne &mine = One(kMine), &theirs = One(kTheirs);
  Equip(mine, TypeBetter::Greed_Better_MidasTouch), Equip(theirs, TypeBetter::Greed_Better_MidasTouch);
  field.LineUp();
  auto& progress = field.Service<IDataMainManager>();
  for (int i = 0; i < 10000; ++i) mine.Iam_hitOtherUnit(1, 1);
  const float theirGold = progress.Get<float>(DataMainPeremen::Game_Gold_enemy);
  const int myGold = progress.Get<int>(DataMainPeremen::Game_Gold);
  // At 4 in 100, 10000 hits pay about 400 with a standard deviation near 20, so the margin of 55
  // is under three of them.
  EXPECT_NEAR(myGold, 400, 55);

  // At the same rate, the chance that none of 300 hits pays is about 5 in a million.
  for (int i = 0; i < 300; ++i) theirs.Iam_hitOtherUnit(1, 1);
  EXPECT_GT(progress.Get<float>(DataMainPeremen::Game_Gold_enemy), theirGold);
  EXPECT_EQ(progress.Get<int>(DataMainPeremen::Game_Gold), myGold);
}

}  // namespace
}  // namespace game
