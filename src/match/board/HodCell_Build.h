// A cell with a building. It owns the building's object, and does its job after every stage: income,
// recruits or bonuses for the neighbours, once for each level.
#pragma once

#include "match/board/HodCell_Occupied.h"

namespace game {

class BuildSaver;

class HodCell_Build : public HodCell_Occupied {
 public:
  void Enter(TypeCard typeCard) override;
  void Exit() override;
  BuildOne* Get_BuildOne() const override { return buildOneActiv.Get(); }
  void RecoveryAfterBattle() override;
  Task JobCell(CancellationToken token) override;

  void PlusLvL();

 private:
  bool TakesUpgrade(TypeBetter upgrade) const override;
  void GainLevel() override { PlusLvL(); }
  void SetBuild();

  Task JobCell_PlusGold(CancellationToken token);
  Task JobCell_PlusUnit(CancellationToken token);
  Task JobCell_PlusDamage(CancellationToken token);
  Task JobCell_PlusHP(CancellationToken token);
  Task JobCell_PlusSpeedHit(CancellationToken token);
  Task JobCell_Mangler(CancellationToken token);
  // Does `step` once for each level, and once more under the law Overwork.
  Task Work(CancellationToken token, std::function<void()> step);
  Task BoostTargets(CancellationToken token, float CellOne::*stat, TypeUIFly shownAs);
  void TargetNeighbouringUnits();
  void TargetNeighbouringUnitsAndTowers();

  Inject<BuildSaver> buildSaver{this};
  Ref<BuildOne> buildOneActiv;
  // The targets of the job under way.
  CellList listCellOne_BUF;
};

}  // namespace game
