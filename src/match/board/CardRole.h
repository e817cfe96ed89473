// What a card does to the cell it is played on, which is all that most cell rules need to know of it.
// It is fixed by the card's kind, so no design row can turn a building into an upgrade.
#pragma once

#include "data/savers/CardSaver.h"

namespace game {

enum class CardRole { Expand, Building, Units, Upgrade };

// Throws OutOfRangeError for the empty card, which nobody plays, and for a kind of no deck.
inline CardRole RoleOf(TypeCard typeCard) {
  switch (typeCard) {
    using enum TypeCard;
    case Additional_Expand: return CardRole::Expand;
    case Human_Base_Castle:
    case Human_Build_Tower:
    case Human_Build_Barrack:
    case Human_Build_Blacksmith:
    case Elf_Base_Treant:
    case Elf_Tower_Orchard:
    case Elf_Build_Forest:
    case Elf_Build_Mycelium:
    case Orc_Base_Pagoda:
    case Orc_Tower_Mangler:
    case Orc_Build_Cemetery:
    case Orc_Tower_DemonsAltar:
    case Greed_Base_Palace:
    case Greed_Tower_Dispenser:
    case Greed_Build_Beacon:
    case Greed_Build_Vault: return CardRole::Building;
    case Human_Unit_Soldier:
    case Human_Unit_Knight:
    case Human_Unit_Archer:
    case Elf_Unit_Horse:
    case Elf_Unit_Elf:
    case Orc_Unit_Bomber:
    case Orc_Unit_Imp:
    case Greed_Unit_Thief:
    case Greed_Unit_Mercenary: return CardRole::Units;
    case Human_Better_WildCard:
    case Human_Better_SteelCoat:
    case Elf_Better_PoisonVial:
    case Elf_Better_Clone:
    case Elf_Better_Procreate:
    case Orc_Better_Carnage:
    case Orc_Better_Vampirism:
    case Orc_Better_Sacrifice:
    case Greed_Better_MidasTouch:
    case Greed_Better_OverInvest:
    case Greed_Better_Mortage: return CardRole::Upgrade;
    default: throw OutOfRangeError("typeCard");
  }
}

inline CardRole RoleOf(const CardTable& card) { return RoleOf(card.typeCard); }

}  // namespace game
