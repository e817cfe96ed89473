#include "match/board/HodCell_Occupied.h"

#include "engine/flow/Waits.h"
#include "engine/tween/Tweens.h"
#include "match/board/CardRole.h"
#include "match/board/CellMM.h"
#include "match/board/RisingText.h"

namespace game {

using enum TypeBetter;

constexpr int kInvestmentPrice = 30;
constexpr float kInvestmentFactor = 1.15f;
constexpr float kInvestmentPause = 0.3f;

bool HodCell_Occupied::isCanUseCard(bool isMy, TypeCard typeCard) const {
  if (!cellOne->isOpen || isMy != cellOne->isMy) return false;
  if (NameOf(typeCard).empty()) throw OutOfRangeError("typeCard");
  const CardTable& card = cardSaver->Get_CardTable(typeCard);
  if (RoleOf(card) == CardRole::Upgrade) return TakesUpgrade(card.typeBetter);
  return typeCard == typeCardActiv && nLevel < kCellLevels;
}

void HodCell_Occupied::UseCard(bool isMy, TypeCard typeCard) {
  if (!isCanUseCard(isMy, typeCard)) return;
  typeCard == typeCardActiv ? GainLevel() : ApplyUpgrade(cardSaver->Get_CardTable(typeCard).typeBetter);
}

bool HodCell_Occupied::TakesUpgrade(TypeBetter upgrade) const {
  switch (upgrade) {
    case Human_WildCard: return nLevel < kCellLevels;
    case Elf_Better_Clone:
    case Orc_Better_Sacrifice: return true;
    case Greed_Better_Mortage: return !cardTableActiv->isBase;
    case Greed_Better_OverInvest:
      return !cellOne->isMy || dataMainManager->Get<int>(DataMainPeremen::Game_Gold) >= kInvestmentPrice;
    default: return false;
  }
}

void HodCell_Occupied::ApplyUpgrade(TypeBetter upgrade) {
  switch (upgrade) {
    // Whoever played the clone makes the copy.
    case Elf_Better_Clone: return;
    case Human_WildCard: return GainLevel();
    case Orc_Better_Sacrifice: return cellMM->DO_Sacrifice(*cellOne);
    case Greed_Better_Mortage: return cellMM->DO_Mortage(*cellOne);
    case Greed_Better_OverInvest: return DO_OverInvest().Forget();
    default: throw OutOfRangeError("typeBetter");
  }
}

Task HodCell_Occupied::DO_OverInvest() {
  // The opponent invests for free.
  if (cellOne->isMy) dataMainManager->MinusDataMain(DataMainPeremen::Game_Gold, kInvestmentPrice, false);
  Invest(&CellOne::statCurent_Damage, TypeUIFly::DamageText);
  co_await Delay(kInvestmentPause);
  Invest(&CellOne::statCurent_HitsSecond, TypeUIFly::SpeedAttackText);
  co_await Delay(kInvestmentPause);
}

void HodCell_Occupied::Invest(float CellOne::*stat, TypeUIFly shownAs) {
  cellOne->Announce(shownAs, "+15%");
  (*cellOne).*stat *= kInvestmentFactor;
  cellOne->ChangeStat();
}

bool HodCell_Occupied::RiseOneLevel() {
  if (nLevel >= kCellLevels) return false;
  ++nLevel;
  RaiseText(*uiFlyManager, TypeUIFly::LevelsUp, cellOne->Get_pos3(), "");
  return true;
}

void HodCell_Occupied::AddLevelsAttack() {
  // The cell still has the damage of whatever stood on it before.
  if (nLevel == 1) cellOne->statCurent_Damage = cellOne->statCurent_HitsSecond = 0;
  cellOne->statCurent_Damage += At(cardTableActiv->stat_damage, nLevel - 1);
  cellOne->statCurent_HitsSecond += At(cardTableActiv->stat_HitsSecond, nLevel - 1);
}

void HodCell_Occupied::PopUp(Node& figure) {
  tween::Scale(figure, kOne, kMoveTime).From(kZero).SetEase(Ease::OutElastic);
}

}  // namespace game
