/*
 * Copies a card's stats, summed up to the building's level, onto the building's cell, from which
 * UnitMM::Summon gives them to each new figure. Both Enter methods do this before anything else,
 * as the altar's demons are summoned within the same call.
 */
#include "battle/buildings/HodBuild_Summoners.h"

#include "battle/units/UnitMM.h"
#include "match/board/CellOne.h"

namespace game {

void HodBuild_Summoner::GiveCellStatsOf(TypeCard kind) {
  const CardTable& row = cardSaver->Get_CardTable(kind);
  CellOne& cell = *buildOne->cellOneActiv;
  cell.statCurent_HP = buildOne->SumUpToLevel(row.stat_hp);
  cell.statCurent_Damage = buildOne->SumUpToLevel(row.stat_damage);
  cell.statCurent_HitsSecond = buildOne->SumUpToLevel(row.stat_HitsSecond);
}

void HodBuild_FightCemetery::Enter() {
  GiveCellStatsOf(TypeCard::Orc_Unit_Imp);
  for (const Ref<CellOne>& neighbour : buildOne->cellOneActiv->friendS) {
    const CardTable& card = neighbour->Get_cardTableActiv();
    if (!card.isUnit || card.typeCard == TypeCard::Elf_Unit_Horse) continue;
    for (const Ref<UnitOne>& unit : neighbour->Get_HodCell().Get_ListUnitOne()) {
      // UnitOne::Die acts on this mark, and the imp takes its level and stats from the building
      // stored beside it.
      unit->isCemetery = true;
      unit->cemeteryBuildOne = buildOne;
    }
  }
}

void HodBuild_DemonsAltar::Enter() {
  GiveCellStatsOf(TypeCard::Orc_Tower_DemonsAltar);
  for (int i = 0; i < buildOne->nLevel; ++i) unitMM->DO_Demon(*buildOne);
}

}  // namespace game
