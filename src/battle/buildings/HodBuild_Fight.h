// The base of the building states that fight in a loop, once a frame until they are left, and the two
// that shoot at the nearest foe: the tower with arrows and the mangler with shells.
#pragma once

#include "battle/attacks/AttackMM.h"
#include "battle/buildings/BuildOne.h"
#include "battle/units/UnitMM.h"
#include "engine/flow/Waits.h"

namespace game {

class HodBuild_Fight : public HodBuild {
 public:
  void Enter() override;
  void Exit() override { ctsMain.Cancel(); }

 protected:
  virtual Task ProcessFight(CancellationToken token) = 0;
  // Takes as its target the foe nearest to a point who is not doomed already, if there is one.
  bool AimFrom(Vec2 point) { return unitMM->FindCloseUnit(findUnitOne, point, !buildOne->isMy, true); }

  Inject<UnitMM> unitMM{this};
  Inject<AttackMM> attackMM{this};
  Ref<UnitOne> findUnitOne;
  float timeAttack = 0;

 private:
  CancellationSource ctsMain;
};

class HodBuild_FightShooter : public HodBuild_Fight {
 private:
  Task ProcessFight(CancellationToken token) override;
  // Returns the seconds until the next shot.
  virtual float Shoot() = 0;
};

class HodBuild_FightTower final : public HodBuild_FightShooter {
  float Shoot() override { return attackMM->TowerAttackUnit(*buildOne, *findUnitOne); }
};

class HodBuild_FightMangler final : public HodBuild_FightShooter {
  float Shoot() override { return attackMM->ManglerAttackUnit(*buildOne, *findUnitOne); }
};

}  // namespace game
