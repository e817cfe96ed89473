// What a card does to the cell it is played on, which is all that most cell rules need to know of it.
#pragma once

#include "data/savers/CardSaver.h"

namespace game {

enum class CardRole { Expand, Building, Units, Upgrade };

// Throws OutOfRangeError for the empty card, which nobody plays.
inline CardRole RoleOf(const CardTable& card) {
  if (card.typeCard == TypeCard::Additional_Expand) return CardRole::Expand;
  if (card.typeBuild != TypeBuild::not_) return CardRole::Building;
  if (card.typeUnit != TypeUnit::not_) return CardRole::Units;
  if (card.typeBetter != TypeBetter::not_) return CardRole::Upgrade;
  throw OutOfRangeError("typeCard");
}

}  // namespace game
