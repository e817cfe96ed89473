// A cell with a group of units. It owns one figure for each unit that the cell counts and keeps them in
// their places; a battle borrows the figures and gives every one back, the fallen too.
#pragma once

#include "match/board/HodCell_Occupied.h"

namespace game {

class PosMM;
class UnitSaver;

class HodCell_Unit : public HodCell_Occupied {
 public:
  void Enter(TypeCard typeCard) override;
  void Exit() override { DismissUnitsBeyond(0); }
  const std::vector<Ref<UnitOne>>& Get_ListUnitOne() const override { return listUnitOne; }
  void RecoveryAfterBattle() override;
  Task JobCell(CancellationToken token) override;
  void ChangeStat() override { SetUnit(); }

  void SetUnit();
  void SetNextLevel();

 private:
  bool TakesUpgrade(TypeBetter upgrade) const override;
  void ApplyUpgrade(TypeBetter upgrade) override;
  void GainLevel() override { SetNextLevel(); }
  Task DO_OverInvest() override;

  void AddLevelsUnitsAndStats();
  void FollowGold();
  UnitOne& AddUnit(const Vec3& place);
  void DismissUnitsBeyond(int count);

  Inject<UnitSaver> unitSaver{this};
  Inject<PosMM> posMM{this};
  std::vector<Ref<UnitOne>> listUnitOne;
};

}  // namespace game
