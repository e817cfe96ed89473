#include "match/board/HodCell.h"

#include "match/board/CellOne.h"

namespace game {

void HodCell::Init(CellOne& cellOne1) { cellOne = cellOne1; }

void HodCell::TakeCard(TypeCard typeCard) {
  typeCardActiv = typeCard;
  cardTableActiv = &cardSaver->Get_CardTable(typeCard);
}

const std::vector<Ref<UnitOne>>& HodCell::Get_ListUnitOne() const {
  static const std::vector<Ref<UnitOne>> none;
  return none;
}

void HodCell::UserDragCard_start(TypeCard typeCard) {
  if (!isCanUseCard(true, typeCard)) return;
  isLight = true;
  cellOne->Light_on();
}

void HodCell::UserDragCard_finish() {
  isLight = false;
  cellOne->Light_off();
}

void HodCell::LightSellect_on() {
  if (isLight) cellOne->LightSellect_on();
}

void HodCell::LightSellect_off() {
  if (isLight) cellOne->Light_on();
}

}  // namespace game
