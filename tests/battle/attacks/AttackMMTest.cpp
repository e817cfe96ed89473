/*
 * Calls the attacks directly on units and buildings placed by hand, and compares three records of
 * a hit: the target's health, its health_future, which falls as soon as a shot is launched, and
 * the damage booked to the attacker's cell. LineUp begins a battle; then the tests set positions,
 * attack, and let time run where a projectile has to land. Damage is spread by a fifth either way,
 * hence IsAbout.
 */
#include "BattleTest.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/Rand.h"

namespace game {
namespace {

using Attacks = BattleTest;

TEST_F(Attacks, ABlowIsSpreadScaledForTheOpponentAndBookedUpToTheHealthLeft) {
  UnitOne& mine = One(kMine, Human_Unit_Soldier, 10000);
  UnitOne& theirs = One(kTheirs, Human_Unit_Soldier, 10000);
  field.LineUp();
  for (const auto& [from, to, base] :
       {std::tuple(&mine, &theirs, 10.f), std::tuple(&theirs, &mine, 10 * kOpponentsFactor)}) {
    std::vector<float> blows;
    for (int i = 0; i < 100; ++i) {
      const float before = to->health;
      EXPECT_THAT(attacks.SwordAttackUnit(*from, *to), IsAbout(1 / Row(Human_Unit_Soldier).rate / 3));
      blows.push_back(before - to->health);
    }
    // A base of 10 gives blows from 8 to 12, the opponent's 6 from 4.8 to 7.2. A hundred draws
    // come near the ends without having to reach them, so 0.3 is allowed.
    EXPECT_NEAR(std::ranges::min(blows), base * 0.8f, 0.3f);
    EXPECT_NEAR(std::ranges::max(blows), base * 1.2f, 0.3f);
    EXPECT_NEAR(Booked(*from), Lost(*to), 0.1f);
  }

  const float booked = Booked(mine);
  // Even the weakest blow, 8, exceeds this health, yet just 2 are booked. The later calls, with
  // the dead unit as target and then as attacker, book nothing more.
  theirs.health = 2;
  attacks.SwordAttackUnit(mine, theirs);
  EXPECT_FALSE(theirs.isAlive);
  EXPECT_EQ(attacks.SwordAttackUnit(mine, theirs), 0.1f);
  EXPECT_EQ(attacks.SwordAttackUnit(theirs, mine), 0.1f);
  EXPECT_FLOAT_EQ(Booked(mine), booked + 2);
}

TEST_F(Attacks, AShotIsPlannedAtLaunchAndLandsAfterItsFlight) {
  UnitOne& archer = One(kMine, Human_Unit_Archer);
  BuildOne& tower = Building(kMine, Human_Build_Tower);
  UnitOne& target = One(kTheirs, Human_Unit_Archer);
  field.LineUp();
  tower.damage = 10;
  const Vec3 start(0, -4, 0);
  archer.node().SetPosition(start);
  tower.node().SetPosition(start);

  const struct {
    std::function<void()> shoot;
    Combatant& shooter;
    TypePool kind;
    float scale, speed, base;
  } shots[] = {
      {[&] { attacks.ArcherAttackUnit(archer, target); }, archer, TypePool::arrow1, 1, 8, 15},
      {[&] { attacks.TowerAttackUnit(tower, target); }, tower, TypePool::arrow1, 2, 12, 10},
      {[&] { attacks.ShpotAttackUnit(tower, start, target); }, tower, TypePool::arrow2, 0.5f, 8, 10},
  };
  for (const auto& shot : shots) {
    // Restores the 100 health, so that each shot is measured alone. The way from (0, -4) to (-3,
    // 0) is 5 long and runs along (-0.6, 0.8); the arrow's Up points the opposite way.
    target.SetStats();
    Stand(target, {-3, 0});
    const float booked = Booked(shot.shooter);
    shot.shoot();
    ASSERT_THAT(Lent(shot.kind), SizeIs(1));
    EXPECT_THAT(Lent(shot.kind)[0]->Up(), IsNear(Vec3(0.6f, -0.8f, 0)));
    EXPECT_THAT(Lent(shot.kind)[0]->Scale(), IsNear(Vec3(shot.scale)));
    EXPECT_THAT(100 - target.health_future, IsAbout(shot.base));

    // The target moves off, yet is hit at the time set by the first distance: at speed 8 after 5 /
    // 8 = 0.625 seconds. The checks lie 0.04 seconds either side of it.
    Stand(target, {2, 2});
    Seconds(5 / shot.speed - 0.04);
    EXPECT_EQ(target.health, 100);
    Seconds(0.08);
    EXPECT_EQ(target.health, target.health_future);
    EXPECT_NEAR(Booked(shot.shooter) - booked, Lost(target), 1e-3f);
    Seconds(0.15);
    EXPECT_THAT(Lent(shot.kind), IsEmpty());
  }
}

TEST_F(Attacks, ASteelCoatBlocksOneHitABattleAndLiftsTheDoom) {
  UnitOne& archer = One(kMine, Human_Unit_Archer);
  UnitOne& target = One(kTheirs, Human_Unit_Soldier, 5);
  Equip(target, TypeBetter::Human_SteelCoat);
  for (int battle = 0; battle < 2; ++battle) {
    field.LineUp();
    attacks.ArcherAttackUnit(archer, target);
    // The arrow in flight would kill, so the search that passes over the doomed finds nobody. Once
    // the coat has blocked it, health_future is back at 5.
    Ref<UnitOne> found;
    EXPECT_FALSE(units.FindCloseUnit(found, {0, 0}, kTheirs, true));
    EXPECT_TRUE(units.FindCloseUnit(found, {0, 0}, kTheirs, false));
    Seconds(1);
    EXPECT_EQ(target.health, 5);
    EXPECT_FLOAT_EQ(target.health_future, 5);
    EXPECT_TRUE(target.isAlive_future);
    EXPECT_EQ(Booked(archer), 0);

    attacks.ArcherAttackUnit(archer, target);
    // The archer's death does not stop an arrow in flight. The second round shows that the coat
    // blocks again and the booking restarts from 0.
    archer.Die();
    Seconds(1);
    EXPECT_FALSE(target.isAlive);
    EXPECT_EQ(Booked(archer), 5);
    field.Recover();
  }
}

TEST_F(Attacks, AShellHitsWhoeverStandsAtItsSpotAndGunpowderWidensIt) {
  BuildOne& mangler = Building(kMine, Orc_Tower_Mangler);
  UnitOne& friendly = One(kMine);
  UnitOne &aimedAt = One(kTheirs), &near = One(kTheirs), &far = One(kTheirs);
  field.LineUp();
  mangler.SetStats();
  const auto shell = [&] {
    // A foe at 0.38 is within reach, one at 0.45 only once the law is adopted. The unit aimed at
    // leaves before the shell lands.
    Stand(aimedAt, {0, 0}), Stand(friendly, {0, 0}), Stand(near, {0.38f, 0}), Stand(far, {-0.45f, 0});
    attacks.ManglerAttackUnit(mangler, aimedAt);
    Stand(aimedAt, {2, 2});
    Seconds(0.9);
  };
  shell();
  EXPECT_THAT(Lost(near), IsAbout(mangler.damage));
  EXPECT_NEAR(Booked(mangler), Lost(near), 1e-3f);
  EXPECT_THAT((std::array{Lost(aimedAt), Lost(friendly), Lost(far)}), Each(0));

  Seconds(1);
  Adopt(kMine, TypeLaw::All_Gunpowder);
  shell();
  EXPECT_THAT(Lost(far), IsAbout(mangler.damage));
  ASSERT_THAT(Lent(TypePool::PX_BoomArea), SizeIs(1));
  EXPECT_THAT(Lent(TypePool::PX_BoomArea)[0]->Scale(), IsNear(Vec3(0.39f)));
}

TEST_F(Attacks, ABlastHitsFiftyAtMostAndShowsNothingWhereNobodyStands) {
  const UnitList& bombs = UnitsOn(Group(kMine, Human_Unit_Soldier, 2, 200));
  // The upgrade belongs to the cell, so the second bomb carries it too.
  Equip(*bombs[0], TypeBetter::Orc_Better_Carnage);
  const UnitList& crowd = UnitsOn(Group(kTheirs, Human_Unit_Soldier, 60));
  field.LineUp();
  bombs[0]->Die();
  EXPECT_THAT(Lent(TypePool::PX_BoomArea), IsEmpty());

  for (const Ref<UnitOne>& unit : crowd) Stand(*unit, bombs[1]->Get_pos2());
  bombs[1]->Die();
  std::vector<float> losses;
  for (const Ref<UnitOne>& unit : crowd) losses.push_back(Lost(*unit));
  EXPECT_THAT(losses, AllOf(Contains(IsAbout(20)).Times(50), Contains(0).Times(10)));
}

TEST_F(Attacks, ABlastStrikesARiderOnceAndSparesTheHorseHeCarries) {
  CellOne& riders = Group(kMine, Human_Unit_Knight, 1);
  UnitOne& horse = One(kMine, Elf_Unit_Horse);
  UnitOne& foe = One(kTheirs);
  const auto blast = [&](const UnitOne& hit) {
    // The horse stands at the very centre of the blast, so distance cannot be what spares it.
    Stand(horse, hit.Get_pos2());
    attacks.DoAttackAREA(hit.Get_pos2(), 1000, 0.2f, kMine, foe);
  };
  field.LineUp();
  UnitOne& rider = *UnitsOn(riders).front();
  ASSERT_TRUE(rider.isHaveHorse);
  blast(rider);
  EXPECT_FALSE(rider.isAlive);
  EXPECT_TRUE(horse.isAlive);
  EXPECT_FLOAT_EQ(Booked(foe), rider.healthMax);

  // Without a rider the horse fights on foot, and is struck like anyone else.
  field.Recover();
  Seconds(1);
  riders.ChengeHodCell_empty();
  field.LineUp();
  blast(horse);
  EXPECT_FALSE(horse.isAlive);
  EXPECT_FLOAT_EQ(Booked(foe), horse.healthMax);
}

TEST_F(Attacks, EachBlastOfAChainOfBombersHitsItsOwnVictims) {
  UnitOne& first = One(kMine, Orc_Unit_Bomber, 100, 10);
  const UnitList& mine = UnitsOn(Group(kMine, Human_Unit_Soldier, 6));
  const UnitList& bombers = UnitsOn(Group(kTheirs, Orc_Unit_Bomber, 3, 1, 10));
  const UnitList& theirs = UnitsOn(Group(kTheirs, Human_Unit_Soldier, 6));
  UnitOne& struck = One(kTheirs);
  field.LineUp();
  for (const UnitList* group : {&mine, &bombers, &theirs}) {
    for (const Ref<UnitOne>& unit : *group) Stand(*unit, first.Get_pos2() + Rand::Vector2Rounnd(0.05f));
  }
  // All four blasts go off within this one call. The first takes 1 health from each of three
  // bombers and an equal loss from each of six soldiers; the bombers' blasts then cost each of
  // mine about 3 * 10 * 0.6 = 18.
  attacks.SwordAttackUnit(first, struck);

  EXPECT_FALSE(first.isAlive);
  EXPECT_EQ(Lost(struck), 0);
  for (const Ref<UnitOne>& bomber : bombers) EXPECT_FALSE(bomber->isAlive);
  for (const Ref<UnitOne>& unit : theirs) EXPECT_THAT(Lost(*unit), IsAbout(10));
  for (const Ref<UnitOne>& unit : mine) EXPECT_THAT(Lost(*unit), IsAbout(3 * 10 * kOpponentsFactor));
  EXPECT_NEAR(Booked(first), 3 + 6 * Lost(*theirs[0]), 1e-3f);
}

TEST_F(Attacks, AProjectileDoesNoHarmAfterTheRecoveryOrWithoutItsShooterOrTarget) {
  UnitOne& archer = One(kMine, Human_Unit_Archer);
  BuildOne& mangler = Building(kMine, Orc_Tower_Mangler);
  UnitOne &target = One(kTheirs, Human_Unit_Soldier, 1), &dismissed = One(kTheirs);
  const auto shoot = [&] {
    attacks.ArcherAttackUnit(archer, target);
    attacks.ManglerAttackUnit(mangler, target);
  };
  const auto expectNoHarm = [&] {
    const Vec2 spot = target.Get_pos2();
    // The target is pinned to its spot because a shell strikes whoever stands there: one that
    // moved away would escape it and prove nothing.
    for (int frame = 0; frame < 90; ++frame) tween::Kill(target.node()), Stand(target, spot), Frames();
    EXPECT_EQ(target.health, 1);
    EXPECT_THAT(Lent(TypePool::arrow1), IsEmpty());
    EXPECT_THAT(Lent(TypePool::arrow3), IsEmpty());
  };
  field.LineUp();
  shoot();
  field.Recover();
  expectNoHarm();

  field.LineUp();
  attacks.ArcherAttackUnit(archer, dismissed);
  dismissed.cellOneActiv->ChengeHodCell_empty();
  expectNoHarm();

  shoot();
  // An archer that dies leaves its arrow flying, but emptying the shooter's cell cancels the shot
  // and lifts the doom from the target.
  archer.cellOneActiv->ChengeHodCell_empty();
  mangler.cellOneActiv->ChengeHodCell_empty();
  expectNoHarm();
  EXPECT_TRUE(target.isAlive_future);
}

TEST(Angles, RunAnticlockwiseAndFoldIntoHalfATurn) {
  for (const auto& [dx, dy, angle] :
       {std::array{1.f, 0.f, 0.f}, {1, 1, 45}, {0, 1, 90}, {-1, -1, 225}, {0, 0, 270}, {1, -1, 315}}) {
    EXPECT_NEAR(AttackMM::GetAngle(dx, dy, false), angle, 1e-3f);
    // The flag measures from straight up and clockwise instead, so 225 becomes -135.
    EXPECT_NEAR(AttackMM::GetAngle(dx, dy, true), 90 - angle, 1e-3f);
  }
  // The range leaves out -180 and keeps 180; 630 drops by two full turns, 720, to -90.
  EXPECT_EQ(AttackMM::FixAngle(-180), 180);
  EXPECT_EQ(AttackMM::FixAngle(630), -90);
}

}  // namespace
}  // namespace game
