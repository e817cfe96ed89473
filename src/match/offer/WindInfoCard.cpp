/*
 * Fills the window from a card's kind and a slot. UpdateParam puts up a fresh face, shows the rows
 * that suit the card and writes the numbers. These are the cell's current stats when a cell is
 * touched, and otherwise sums from the card's table.
 */
#include "match/offer/WindInfoCard.h"

#include <numeric>

#include "engine/base/Format.h"
#include "match/board/CellMM.h"
#include "match/offer/UI_Card.h"

namespace game {

namespace {

// These buildings fight through what they raise, whose stats are not the cell's.
bool Summons(const CardTable& card) {
  return card.typeCard == TypeCard::Orc_Build_Cemetery || card.typeCard == TypeCard::Orc_Tower_DemonsAltar;
}

template <class T>
T SumUpTo(const std::vector<T>& perLevel, int level) {
  // An entry is what its level adds: {3, 1, 2} at level 2 gives 4. The bounded step stops at the
  // end, so a level beyond the list sums the whole list.
  return std::accumulate(perLevel.begin(), std::ranges::next(perLevel.begin(), level, perLevel.end()), T{});
}

}  // namespace

void WindInfoCard::UpdateParam(int int1, int indexParam) {
  const CardTable& card = cardSaver->Get_CardTable(static_cast<TypeCard>(int1));
  TFM_placeCard->DestroyChildren();
  UI_Card::Create(card, *TFM_placeCard);
  ShowRowsOf(card);

  const CellOne* cell = indexParam == kTouchedCell ? cellMM->CellOne_GameInfoTopCard.Get() : nullptr;
  const int level = cell ? cell->Get_HodCell().Get_LvL() : 1;
  if (!cell || Summons(card)) return Write(StatsOf(card, level), level);
  Write({cell->Stat_countUnit, cell->statCurent_HP, cell->statCurent_Damage, cell->statCurent_HitsSecond},
        level);
}

void WindInfoCard::ShowRowsOf(const CardTable& card) {
  // A card with a build type counts as a building even if isUnit is set, so the two are exclusive.
  const bool isBuilding = card.typeBuild != TypeBuild::not_, isUnits = !isBuilding && card.isUnit;
  const bool attacks =
      isBuilding ? card.isTower || Summons(card) : isUnits && card.typeCard != TypeCard::Elf_Unit_Horse;
  GOB_lvl->SetActive(isBuilding || isUnits);
  GOB_Unit->SetActive(isUnits);
  GOB_Hp->SetActive(isUnits || (isBuilding && Summons(card)));
  GOB_Damage->SetActive(attacks);
  GOB_SpeedHit->SetActive(attacks);
}

WindInfoCard::Stats WindInfoCard::StatsOf(const CardTable& card, int level) const {
  // The cemetery shows the stats of the imp at the building's level; other cards use their own
  // lists.
  const CardTable& fighter =
      card.typeCard == TypeCard::Orc_Build_Cemetery ? cardSaver->Get_CardTable(TypeCard::Orc_Unit_Imp) : card;
  return {SumUpTo(fighter.stat_countUnit, level), SumUpTo(fighter.stat_hp, level),
          SumUpTo(fighter.stat_damage, level), SumUpTo(fighter.stat_HitsSecond, level)};
}

void WindInfoCard::Write(const Stats& stats, int level) {
  // The marks add up: level 2 shows the first two.
  GOB_lvl_1->SetActive(level > 0);
  GOB_lvl_2->SetActive(level > 1);
  GOB_lvl_3->SetActive(level > 2);
  TMP_Unit->SetText(Format("{0:F0}", stats.units));
  TMP_Hp->SetText(Format("{0:F}", stats.health));
  TMP_Damage->SetText(Format("{0:F}", stats.damage));
  TMP_SpeedHit->SetText(Format("{0:F} / sec.", stats.hitsPerSecond));
}

}  // namespace game
