// The elves' buildings, which fight through what they grow on the field: the orchard holds foes with
// roots, and the mycelium sends out spores that shoot. Both borrow those from the pools for one fight.
#pragma once

#include "battle/buildings/HodBuild_Fight.h"

namespace game {

class HodBuild_FightOrchard final : public HodBuild_Fight {
 public:
  // The rooted stay where they are until they recover.
  void Exit() override;

 private:
  Task ProcessFight(CancellationToken token) override;
  void ReleaseTheDead();
  void RootMore();
  bool HasFreeRoot() const { return std::ssize(list_UNIT) < countRoot; }

  Inject<IPoolManager> poolManager{this};
  int countRoot = 3;
  float timeFind = 0;
  UnitList list_findUnitOne;
  // The rooted, and at the same index the root under each.
  UnitList list_UNIT;
  std::vector<Ref<Node>> list_ROOT;
};

class HodBuild_FightMycelium final : public HodBuild_Fight {
 public:
  void Exit() override;

 private:
  Task ProcessFight(CancellationToken token) override;
  void ReleaseSpore();
  void FireVolley();

  Inject<IPoolManager> poolManager{this};
  // Grows with every battle that the building sees.
  int countShpor = 0;
  std::vector<Ref<Node>> list_SHPOR;
};

}  // namespace game
