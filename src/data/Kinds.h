// The kinds by which the whole game names fractions, cards and what cards make. Save files hold the
// numbers and the design tables the names, so neither may change. `not_` is "none" in each.
#pragma once

#include "engine/base/NamedEnum.h"

namespace game {

// No match draws `Dop` as a side: it holds the cards that belong to no fraction's deck.
NAMED_ENUM(TypeFraction, not_ = 0, Human = 1, Elf = 2, Orc = 3, Greed = 4, Dop = 50);

inline constexpr std::array kPlayableFractions{TypeFraction::Human, TypeFraction::Elf, TypeFraction::Orc,
                                               TypeFraction::Greed};

// clang-format off
// A hundred times the fraction's number is its base card; its other cards count on from there.
NAMED_ENUM(TypeCard,
  not_ = 0,
  Additional_Expand = 51,
  Human_Base_Castle = 100,
  Human_Unit_Soldier = 101,
  Human_Unit_Knight = 102,
  Human_Unit_Archer = 103,
  Human_Build_Tower = 104,
  Human_Build_Barrack = 105,
  Human_Better_WildCard = 106,
  Human_Build_Blacksmith = 107,
  Human_Better_SteelCoat = 108,
  Elf_Base_Treant = 200,
  Elf_Unit_Horse = 201,
  Elf_Unit_Elf = 202,
  Elf_Tower_Orchard = 203,
  Elf_Build_Forest = 204,
  Elf_Build_Mycelium = 205,
  Elf_Better_PoisonVial = 206,
  Elf_Better_Clone = 207,
  Elf_Better_Procreate = 208,
  Orc_Base_Pagoda = 300,
  Orc_Unit_Bomber = 301,
  Orc_Unit_Imp = 302,
  Orc_Tower_Mangler = 303,
  Orc_Build_Cemetery = 304,
  Orc_Tower_DemonsAltar = 305,
  Orc_Better_Carnage = 306,
  Orc_Better_Vampirism = 307,
  Orc_Better_Sacrifice = 308,
  Greed_Base_Palace = 400,
  Greed_Unit_Thief = 401,
  Greed_Unit_Mercenary = 402,
  Greed_Tower_Dispenser = 403,
  Greed_Build_Beacon = 404,
  Greed_Build_Vault = 405,
  Greed_Better_MidasTouch = 406,
  Greed_Better_OverInvest = 407,
  Greed_Better_Mortage = 408);

NAMED_ENUM(TypeUnit,
  not_ = 0,
  Human_Soldier = 11,
  Human_Knight = 12,
  Human_Archer = 13,
  Elf_Unit_Horse = 201,
  Elf_Unit_Elf = 202,
  Orc_Unit_Bomber = 301,
  Orc_Unit_Imp = 302,
  Orc_Unit_Demon = 305,
  Greed_Unit_Thief = 401,
  Greed_Unit_Mercenary = 402);

NAMED_ENUM(TypeBuild,
  not_ = 0,
  Human_Castle = 100,
  Human_Tower = 104,
  Human_Barrack = 105,
  Human_Blacksmith = 107,
  Elf_Base_Treant = 200,
  Elf_Tower_Orchard = 203,
  Elf_Build_Forest = 204,
  Elf_Build_Mycelium = 205,
  Orc_Base_Pagoda = 300,
  Orc_Tower_Mangler = 303,
  Orc_Build_Cemetery = 304,
  Orc_Tower_DemonsAltar = 305,
  Greed_Base_Palace = 400,
  Greed_Tower_Dispenser = 403,
  Greed_Build_Beacon = 404,
  Greed_Build_Vault = 405);

// The upgrades.
NAMED_ENUM(TypeBetter,
  not_ = 0,
  Human_WildCard = 106,
  Human_SteelCoat = 108,
  Elf_Better_PoisonVial = 206,
  Elf_Better_Clone = 207,
  Elf_Better_Procreate = 208,
  Orc_Better_Carnage = 306,
  Orc_Better_Vampirism = 307,
  Orc_Better_Sacrifice = 308,
  Greed_Better_MidasTouch = 406,
  Greed_Better_OverInvest = 407,
  Greed_Better_Mortage = 408);

NAMED_ENUM(TypeLaw,
  not_ = 0,
  All_Bunker = 11,
  All_Exploration = 12,
  All_Eyeglass = 13,
  All_Feast = 14,
  All_Gambling = 15,
  All_Gunpowder = 16,
  All_IronFist = 17,
  All_Leatherworks = 18,
  All_Loan = 19,
  All_Outsourcing = 20,
  All_Overwork = 21,
  All_PoisonThorns = 22,
  All_SharpBlades = 23,
  All_Venom = 24,
  All_WarHorns = 25,
  Alf_Fertility = 101,
  Alf_Nettle = 102,
  Alf_Populate = 103,
  Alf_Revitalize = 104,
  Alf_Wilderness = 105);
// clang-format on

}  // namespace game
