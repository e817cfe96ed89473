/*
 * The first value checked for a card becomes the base, and the label appears only for a later
 * value above it; another card starts a new base.
 */
#include "menu/cards/CardDetails.h"

namespace game {

void M_Plus1::Check(int now, TypeCard type) {
  if (type != typeCard || beginZNACHENIE == kUnset) {
    typeCard = type;
    beginZNACHENIE = now;
  }
  // Widened first, so that the difference of two distant ints cannot overflow.
  const std::int64_t gain = std::int64_t{now} - beginZNACHENIE;
  content->SetActive(gain > 0);
  if (gain > 0) text1->SetText(isFLOAT ? Format("+{0:F2}", gain / 100.f) : Format("+{0}", gain));
}

void M_Plus1::Check(float now, TypeCard type) {
  isFLOAT = true;
  // Kept in hundredths: a base of 1.25 is 125, and 1.5 then gives 150 - 125 = 25, shown as +0.25.
  Check(RoundToInt(now * 100), type);
}

void M_Wind_dop::Init(const CardTable& cardTable) {
  // Without the first test a part that names no fraction would appear on cards that have none.
  const bool isOfFraction = typeFaction != TypeFraction::not_ && typeFaction == cardTable.typeFraction;
  node().SetActive(typeCard == TypeCard::not_ ? isOfFraction : typeCard == cardTable.typeCard);
}

}  // namespace game
