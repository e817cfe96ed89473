// A cell on which nothing stands, as every cell begins. It takes a building or a group of units once it
// is open, and while it is closed only the card that opens it.
#pragma once

#include "match/board/HodCell.h"

namespace game {

class CellMM;

class HodCell_empty : public HodCell {
 public:
  void Enter(TypeCard typeCard) override;
  void Exit() override {}
  int Get_LvL() const override { return 1; }
  void RecoveryAfterBattle() override {}
  bool isCanUseCard(bool isMy, TypeCard typeCard) const override;
  void UseCard(bool isMy, TypeCard typeCard) override;
  Task JobCell(CancellationToken) override { return {}; }

 private:
  Inject<CellMM> cellMM{this};
};

}  // namespace game
