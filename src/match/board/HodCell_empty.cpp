/*
 * Decides which cards an empty cell accepts, and lets an accepted one either open the cell or
 * replace its present state with the card's own.
 */
#include "match/board/HodCell_empty.h"

#include "match/board/CardRole.h"
#include "match/board/CellMM.h"

namespace game {

void HodCell_empty::Enter(TypeCard) {
  cellOne->ClearStat();
  TakeCard(TypeCard::not_);
}

bool HodCell_empty::isCanUseCard(bool isMy, TypeCard typeCard) const {
  if (isMy != cellOne->isMy) return false;
  const CardTable& card = cardSaver->Get_CardTable(typeCard);
  // Settled before the open check below, because this is the one card that needs a closed cell.
  if (typeCard == TypeCard::Additional_Expand) return !cellOne->isOpen;
  if (!cellOne->isOpen) return false;
  // A base that this side already has is refused.
  if (card.isBase && cellMM->IsHaveTypeCard(isMy, typeCard)) return false;
  return RoleOf(card) != CardRole::Upgrade;
}

void HodCell_empty::UseCard(bool isMy, TypeCard typeCard) {
  if (!isCanUseCard(isMy, typeCard)) return;
  typeCard == TypeCard::Additional_Expand ? cellOne->SetOpen() : cellOne->ChengeHodCell(typeCard);
}

}  // namespace game
