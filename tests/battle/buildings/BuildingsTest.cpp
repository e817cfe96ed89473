/*
 * Places buildings and units, lets battle time pass and checks what the buildings do to the units
 * around them: shots, roots, spores, raised imps and called demons. Battles go through LineUp,
 * Fight and Recover in that order, and what a battle borrowed from the pool or brought to life
 * must be gone once Recover has run. Damage is read from both ends, as Lost on the one hit and as
 * Booked on the one credited.
 */
#include "BattleTest.h"

namespace game {
namespace {

using Buildings = BattleTest;

TEST_F(Buildings, ATowerLinesUpShootsByItsSidesLawsUntilStoppedAndGoesHome) {
  BuildOne &tower = Building(kMine, Human_Build_Tower), &castle = Building(kMine, Human_Base_Castle);
  BuildOne& theirs = Building(kTheirs, Human_Build_Tower);
  // With 10000 health the target outlives ten seconds of fire, so the average further down is not
  // cut short by its death.
  UnitOne& target = One(kTheirs, Human_Unit_Soldier, 10000);
  Adopt(kMine, TypeLaw::All_Bunker), Adopt(kMine, TypeLaw::All_SharpBlades);
  field.LineUp();
  EXPECT_THAT(tower.Get_pos2(), IsWithin(0.03f, Vec2(0, -6)));
  EXPECT_THAT(castle.Get_pos3(), IsNear(castle.cellOneActiv->Get_pos3()));

  field.Fight();
  // A second start must not leave two loops.
  buildings.GoFight();
  Frames();
  EXPECT_THAT(Lent(TypePool::arrow1), SizeIs(1));
  // Only kMine has adopted laws, so the other side's tower is the baseline: 1.3 times its damage,
  // and half its time between hits.
  EXPECT_FLOAT_EQ(tower.damage, theirs.damage * 1.3f);
  EXPECT_FLOAT_EQ(tower.betweenHit, theirs.betweenHit / 2);
  Seconds(10);
  buildings.StopFight();
  Seconds(1);
  // Ten seconds of hits, each of the tower's damage on average.
  EXPECT_THAT(Lost(target), IsAbout(10 * tower.damage / tower.betweenHit));
  EXPECT_THAT(Lent(TypePool::arrow1), IsEmpty());

  field.Recover();
  Seconds(1);
  EXPECT_THAT(tower.Get_pos3(), IsNear(tower.cellOneActiv->Get_pos3()));
}

TEST_F(Buildings, ShowTheirLevelAndFlashAlone) {
  BuildOne &castle = Building(kMine, Human_Base_Castle, 2), &other = Building(kMine, Greed_Build_Vault, 2);
  const auto glow = [](BuildOne& building) {
    return building.myMeshRendererS[1]->GetMaterial()->GetColor(kEmissionProperty).r;
  };
  // At level 2 the model at index 1 is the one shown; those at 0 and 2 must be inactive.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(castle.GOB_vizualS_my[i]->IsActive(), i == 1);
  castle.DoEmission(1);
  Seconds(0.5);
  EXPECT_NEAR(glow(castle), 0.35f, 0.01f);
  // The other building must stay dark, so a flash may not write to a material that both of them
  // draw with.
  EXPECT_EQ(glow(other), 0);
  // This flash starts while the first still glows and takes over from it: 0.3 seconds later
  // nothing of either is left.
  castle.DoEmission(0.2f);
  Seconds(0.3);
  EXPECT_EQ(glow(castle), 0);
}

TEST_F(Buildings, AnOrchardHoldsAndHurtsAsManyAsItHasRootsUntilTheRecovery) {
  BuildOne& orchard = Building(kMine, Elf_Tower_Orchard, 2);
  // A soldier with no damage of its own gives the side a unit without adding to what the foes
  // lose, so the whole loss can be compared with the orchard's booking.
  One(kMine, Human_Unit_Soldier, 10000, 0);
  const UnitList& foes = UnitsOn(Group(kTheirs, Human_Unit_Soldier, 9));
  const auto rooted = [&] {
    UnitList held = units.UnitsOf(kTheirs);
    std::erase_if(held, [](const Ref<UnitOne>& unit) { return unit->listTypeBafUnit.empty(); });
    return held;
  };
  field.LineUp();
  field.Fight();
  Frames();
  const int roots = Row(Elf_Tower_Orchard, 2).count;
  // The check needs more foes than roots: it leaves some foes free now, and one to take over a
  // root later.
  ASSERT_LT(roots, 9);
  const UnitList held = rooted();
  ASSERT_THAT(held, SizeIs(roots));
  for (const Ref<UnitOne>& unit : held) EXPECT_THAT(Lost(*unit), IsAbout(orchard.damage));
  // The nine foes start with 900 health in all, so the difference is what the orchard took from
  // them.
  EXPECT_NEAR(Booked(orchard), 900 - units.GetHP_allEnemy(), 1e-2f);

  const Vec2 spot = held[1]->Get_pos2();
  held[0]->Die();
  Seconds(2);
  EXPECT_THAT(held[1]->Get_pos2(), IsNear(spot));
  // The dead foe's root has gone to one that was free, so the count is back at its full number,
  // while held[1] has not moved.
  EXPECT_THAT(rooted(), SizeIs(roots));
  EXPECT_THAT(Lent(TypePool::Game_Root), SizeIs(roots));

  field.Recover();
  EXPECT_THAT(Lent(TypePool::Game_Root), IsEmpty());
  // A root slows its foe through gameSubject->speedMove; after Recover that must equal the unit's
  // own speedMove again, for the foes never held as well.
  for (const Ref<UnitOne>& unit : foes) EXPECT_EQ(unit->gameSubject->speedMove, unit->speedMove);
  EXPECT_THROW(foes[0]->Set_TypeBafUnit(TypeBafUnit::not_), OutOfRangeError);
}

TEST_F(Buildings, AMyceliumSendsMoreSporesIntoEveryBattle) {
  BuildOne& mycelium = Building(kTheirs, Elf_Build_Mycelium);
  One(kMine);
  for (const int spores : {2, 6}) {
    field.LineUp();
    field.Fight();
    // Sampled while the spores are still out: both the arrow2 and the Game_ShporEnemy objects are
    // on loan at this moment.
    Seconds(0.6);
    EXPECT_THAT(Lent(TypePool::arrow2), SizeIs(spores));
    EXPECT_THAT(Lent(TypePool::Game_ShporEnemy), SizeIs(spores));
    for (const Node* spore : Lent(TypePool::Game_ShporEnemy)) {
      // The absolute value folds both flanks into one check: a spore stands 1.5 to 2.5 to the left
      // or right of the archers' place.
      const Vec3 offset = glm::abs(spore->Position() - units.ArchersPlaceOf(kTheirs));
      EXPECT_NEAR(offset.x, 2, 0.5f);
      EXPECT_LE(offset.y, 0.75f);
    }
    field.Recover();
    EXPECT_THAT(Lent(TypePool::Game_ShporEnemy), IsEmpty());
    // Playing the same card on its cell between the battles takes the count from 2 to 6.
    mycelium.cellOneActiv->UseCard(Elf_Build_Mycelium);
  }
}

TEST_F(Buildings, ACemeteryRaisesOneImpFromEachFallenNeighbourButNoHorse) {
  UnitOne& horse = One(kMine, Elf_Unit_Horse);
  BuildOne& cemetery = Building(kMine, Orc_Build_Cemetery, 2);
  const UnitList& neighbours = UnitsOn(Group(kMine, Human_Unit_Soldier, 2));
  UnitOne& stranger = One(kMine);
  One(kTheirs, Human_Unit_Soldier, 1000, 0);
  field.LineUp();
  field.Fight();
  // All four die with no frame in between, and the imps must be there at once. The horse and the
  // stranger leave none, so two imps come from four deaths.
  for (UnitOne* unit : {&horse, &stranger, &*neighbours[0], &*neighbours[1]}) unit->Die();

  const UnitList imps = units.UnitsOf(kMine);
  ASSERT_THAT(imps, SizeIs(2));
  EXPECT_THAT((std::array{imps[0]->Get_pos2(), imps[1]->Get_pos2()}),
              UnorderedElementsAre(IsNear(neighbours[0]->Get_pos2()), IsNear(neighbours[1]->Get_pos2())));
  EXPECT_EQ(imps[1]->health, Row(Orc_Unit_Imp, 2).hp);
  // An imp's own death raises no further imp, so one is left, and its hits are booked to the
  // cemetery.
  imps[0]->Die();
  EXPECT_THAT(units.UnitsOf(kMine), SizeIs(1));
  EXPECT_TRUE(RunUntil([&] { return Booked(cemetery) > 0; }, 5));

  field.Recover();
  Frames();
  // The imps' refs turn empty once they are destroyed, and isCemetery must be cleared for the next
  // battle.
  EXPECT_FALSE(imps[0] || imps[1] || neighbours[0]->isCemetery);
}

TEST_F(Buildings, AnAltarCallsADemonALevelAndEachDeathOnItsSideFeedsThemOnce) {
  const CellOne& altar = *Building(kMine, Orc_Tower_DemonsAltar, 3).cellOneActiv;
  UnitOne &ally = One(kMine), &foe = One(kTheirs);
  // The second battle expects the same numbers as the first, so what the demons gained must not
  // carry over.
  for (int battle = 0; battle < 2; ++battle) {
    field.LineUp();
    field.Fight();
    foe.Die(), ally.Die();
    const UnitList demons = units.UnitsOf(kMine);
    ASSERT_THAT(demons, SizeIs(3));
    demons[0]->Die();
    Seconds(1.5);
    // The ally and demons[0] count and the foe does not: 1.005 * 1.005 = 1.010025 times the
    // altar's health and damage, and the same for the scale.
    constexpr float kTwoDeaths = 1.005f * 1.005f;
    EXPECT_THAT(Vec3(demons[1]->health, demons[1]->damage, demons[1]->node().Scale().x),
                IsNear(Vec3(altar.statCurent_HP, altar.statCurent_Damage, 1) * kTwoDeaths));
    field.Recover();
    Frames();
    EXPECT_FALSE(demons[0] || demons[1] || demons[2]);
  }
}

}  // namespace
}  // namespace game
