// How units fight: a loop that runs once a frame until its state is left. A swordsman closes in and
// strikes what he touches; an archer runs until he is in range, then stands and shoots.
#pragma once

#include "battle/units/HodUnitCC.h"
#include "battle/units/UnitMM.h"
#include "engine/flow/Waits.h"

namespace game {

class HodUnit_Fight : public HodUnit {
 public:
  void Enter() override;
  void Exit() override { ctsMain.Cancel(); }
  void Dispose() override { ctsMain.Cancel(); }

  // Takes a new target, if there is one.
  virtual bool FIND_findUnitOne() = 0;

 protected:
  virtual Task ProcessFight(CancellationToken token) = 0;

  // True when it is time to look for a target again.
  bool IsSearchDue();
  Task IdleUntilTargetFound(CancellationToken token);
  void FaceTarget();
  void ChargeAtTarget();
  void ShowAttack(void (UnitAnim::*gaitAfter)(float));

  Inject<UnitMM> unitMM{this};
  Inject<AttackMM> attackMM{this};
  Ref<UnitOne> findUnitOne;
  float timeAttack = 0;

 private:
  Inject<IPoolManager> poolManager{this};
  CancellationSource ctsMain;
  float timeCorrectMove = 0;
};

class HodUnit_FightSword final : public HodUnit_Fight {
 public:
  void Enter() override;
  bool FIND_findUnitOne() override;

 private:
  Task ProcessFight(CancellationToken token) override;
  void LeapBehindLine();
  void StrikeIfTouching();
};

class HodUnit_FightArcher final : public HodUnit_Fight {
 public:
  void Enter() override;
  // An elf takes the farthest foe and any other archer the nearest, but none who is doomed already.
  bool FIND_findUnitOne() override;

 private:
  Task ProcessFight(CancellationToken token) override;
  bool IsElf() const { return unitOne->cardTable->typeUnit == TypeUnit::Elf_Unit_Elf; }
  void KeepRange(bool isInRange);
  void ShootIf(bool canShoot);

  float maxDisToOpponent_SQR = 9;
  float timeCorrectRun = 0;
  bool isIdel_Move = true;
};

}  // namespace game
