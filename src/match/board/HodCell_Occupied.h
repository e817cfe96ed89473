// What a cell with a building and a cell with units have in common: three levels, reached by their own
// card or a wild card, and the upgrade cards that work on either.
#pragma once

#include "match/board/CellOne.h"

namespace game {

class CellMM;

class HodCell_Occupied : public HodCell {
 public:
  int Get_LvL() const override { return nLevel; }
  bool isCanUseCard(bool isMy, TypeCard typeCard) const override;
  void UseCard(bool isMy, TypeCard typeCard) override;

 protected:
  static constexpr float kMoveTime = 0.5f;

  // An override answers for the upgrades that differ, and leaves the rest to these.
  virtual bool TakesUpgrade(TypeBetter upgrade) const;
  virtual void ApplyUpgrade(TypeBetter upgrade);
  virtual void GainLevel() = 0;
  virtual Task DO_OverInvest();

  // False, and nothing happens, at the top level.
  bool RiseOneLevel();
  // Adds what the card gives at the level just reached.
  void AddLevelsAttack();
  void Invest(float CellOne::*stat, TypeUIFly shownAs);
  static void PopUp(Node& figure);

  Inject<GameSettingMM> gameSettingMM{this};
  Inject<IDataMainManager> dataMainManager{this};
  int nLevel = 1;

 private:
  Inject<CellMM> cellMM{this};
  Inject<IUIFlyManager> uiFlyManager{this};
};

}  // namespace game
