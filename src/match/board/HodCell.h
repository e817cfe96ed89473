// What stands on a cell: nothing, a building or a group of units. The cell's holder keeps one state of
// each kind; the current one decides which cards the cell takes and what it does after a stage.
#pragma once

#include <vector>

#include "data/savers/CardSaver.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "framework/services/AbstractBehaviour.h"

namespace game {

class BuildOne;
class CellOne;
class UnitOne;

class HodCell : public AbstractBehaviour {
 public:
  virtual void Init(CellOne& cellOne1);
  virtual void Enter(TypeCard typeCard) = 0;
  virtual void Exit() = 0;
  virtual void Dispose() {}

  virtual const std::vector<Ref<UnitOne>>& Get_ListUnitOne() const;
  virtual BuildOne* Get_BuildOne() const { return nullptr; }
  // 1 to 3.
  virtual int Get_LvL() const = 0;
  // Takes back what the battle has borrowed.
  virtual void RecoveryAfterBattle() = 0;

  virtual bool isCanUseCard(bool isMy, TypeCard typeCard) const = 0;
  // A refused card does nothing.
  virtual void UseCard(bool isMy, TypeCard typeCard) = 0;
  virtual Task JobCell(CancellationToken token) = 0;
  // The cell's count or stats have changed.
  virtual void ChangeStat() {}

  TypeCard Get_typeCardActiv() const { return typeCardActiv; }
  const CardTable& Get_cardTableActiv() const { return *cardTableActiv; }

  // The cell is lit while the player drags a card that it would take, and brighter under that card.
  bool IsLit() const { return isLight; }
  void UserDragCard_start(TypeCard typeCard);
  void UserDragCard_finish();
  void LightSellect_on();
  void LightSellect_off();

 protected:
  void TakeCard(TypeCard typeCard);

  Inject<CardSaver> cardSaver{this};
  Ref<CellOne> cellOne;
  TypeCard typeCardActiv = TypeCard::not_;
  const CardTable* cardTableActiv = nullptr;

 private:
  bool isLight = false;
};

}  // namespace game
