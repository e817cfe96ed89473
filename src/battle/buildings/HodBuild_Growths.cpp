/*
 * Runs two fights through nodes borrowed from a pool. The orchard keeps rooted foes and their
 * roots in two lists that have to change together, and passes the foes to the attack rules. The
 * mycelium sends its spores out, waits for them to land and then fires from each. On Exit both
 * cancel their loop before they give the nodes back.
 */
#include "battle/buildings/HodBuild_Growths.h"

#include "battle/Chance.h"
#include "engine/tween/Tweens.h"
#include "framework/pools/PoolManager.h"
#include "framework/utilities/ListExtensions.h"

namespace game {
namespace {

constexpr int kRootCandidates = 20;

constexpr int kNewSporesPerLevel = 2;
constexpr float kSporeFlightSeconds = 0.5f;
// Spores settle on the flanks of their side's archers.
constexpr float kFlankBegin = 1.5f, kFlankEnd = 2.5f, kFlankDepth = 0.75f;

// A spore may still be on its way out.
void GiveBack(IPoolManager& pools, std::vector<Ref<Node>>& growths) {
  for (const Ref<Node>& growth : growths) {
    // A pooled node may be lent out again, and a tween left running would drag it away from its
    // new place.
    tween::Kill(*growth);
    pools.DoHide(*growth);
  }
  growths.clear();
}

}  // namespace

void HodBuild_FightOrchard::Exit() {
  // Cancelling first keeps the loop from adding roots to lists that are being emptied.
  HodBuild_Fight::Exit();
  GiveBack(*poolManager, list_ROOT);
  list_UNIT.clear();
}

Task HodBuild_FightOrchard::ProcessFight(CancellationToken token) {
  // With increments of 1, 1 and 1, a building of level 2 holds two foes.
  countRoot = buildOne->SumUpToLevel(buildOne->cardTable->stat_countUnit);
  timeFind = 0;
  while (true) {
    co_await NextFrame(token);
    if (CountDown(timeFind)) {
      timeFind = GlanceDelay();
      // The dead go first, so their roots are free for RootMore in the same pass.
      ReleaseTheDead();
      if (HasFreeRoot()) RootMore();
    }
    if (CountDown(timeAttack)) timeAttack = attackMM->RootAttackUnit(*buildOne, list_UNIT);
  }
}

void HodBuild_FightOrchard::ReleaseTheDead() {
  // Walks backwards because erasing shifts only what was already checked: removing index 2 of 5
  // moves 3 and 4.
  for (auto i = std::ssize(list_UNIT) - 1; i >= 0; --i) {
    if (list_UNIT[i]->isAlive) continue;
    poolManager->DoHide(*list_ROOT[i]);
    list_UNIT.erase(list_UNIT.begin() + i);
    list_ROOT.erase(list_ROOT.begin() + i);
  }
}

void HodBuild_FightOrchard::RootMore() {
  unitMM->FindCloseUnit(list_findUnitOne, kRootCandidates, buildOne->Get_pos2(), !buildOne->isMy, true);
  // Shuffling the candidates makes the choice random among the foes found, not strictly the
  // nearest.
  ListExtensions::Randomizer(list_findUnitOne);
  for (const Ref<UnitOne>& unit : list_findUnitOne) {
    if (!HasFreeRoot()) return;
    // A foe already held can be found again, and would otherwise take up a second root.
    if (std::ranges::count(list_UNIT, unit) > 0) continue;
    unit->Set_TypeBafUnit(TypeBafUnit::dontMove);
    list_UNIT.push_back(unit);
    list_ROOT.emplace_back(poolManager->Get_element(TypePool::Game_Root, {unit->Get_pos2(), 0}));
  }
}

void HodBuild_FightMycelium::Exit() {
  HodBuild_Fight::Exit();
  GiveBack(*poolManager, list_SHPOR);
}

Task HodBuild_FightMycelium::ProcessFight(CancellationToken token) {
  // The count outlives the fight while the spores do not: at level 2 the first battle releases 4
  // and the second 8.
  countShpor += kNewSporesPerLevel * buildOne->nLevel;
  for (int i = 0; i < countShpor; ++i) ReleaseSpore();
  // Holds fire until the spores have reached their places.
  co_await Delay(kSporeFlightSeconds, token);
  while (true) {
    co_await NextFrame(token);
    if (CountDown(timeAttack)) FireVolley();
  }
}

void HodBuild_FightMycelium::ReleaseSpore() {
  const TypePool kind = buildOne->isMy ? TypePool::Game_ShporMy : TypePool::Game_ShporEnemy;
  Node& spore = poolManager->Get_element(kind, {buildOne->Get_pos2(), 0});
  list_SHPOR.emplace_back(spore);
  // Picks a side, then a distance of 1.5 to 2.5 on it, which keeps the middle strip clear.
  const float dx =
      Rand::Bool(50) ? Rand::Float(-kFlankEnd, -kFlankBegin) : Rand::Float(kFlankBegin, kFlankEnd);
  const float dy = Rand::Float(-kFlankDepth, kFlankDepth);
  tween::Move(spore, unitMM->ArchersPlaceOf(buildOne->isMy) + Vec3(dx, dy, 0), kSporeFlightSeconds);
}

void HodBuild_FightMycelium::FireVolley() {
  for (const Ref<Node>& spore : list_SHPOR) {
    // Each spore aims from where it hovers. A shot lowers the target's planned health at once, so
    // when one spore has doomed a foe, the next picks another.
    if (AimFrom(Vec2(spore->Position())))
      attackMM->ShpotAttackUnit(*buildOne, spore->Position(), *findUnitOne);
  }
  // One timer serves the whole volley, and it restarts even when no spore found a foe.
  timeAttack = Spread(buildOne->betweenHit);
}

}  // namespace game
