#include "match/board/CellOne.h"

#include "engine/base/Format.h"
#include "engine/render/WorldSprite.h"
#include "framework/pools/PoolManager.h"
#include "match/board/CardRole.h"
#include "match/board/HodCellCC.h"
#include "match/board/HodCell_Build.h"
#include "match/board/HodCell_Unit.h"
#include "match/board/HodCell_empty.h"
#include "match/board/RisingText.h"
#include "match/flow/GameSettingMM.h"
#include "match/opponent/EnemyMM.h"

namespace game {

constexpr float kDispenserPercentPerGold = 0.5f;
constexpr float kSmallestGoldGain = 0.01f;

void CellOne::Init() {
  contMain->SetActive(isOpen);
  Light_off();
  hodCellCC = node().GetBelow<HodCellCC>();
  hodCellCC->Init(*this);
}

void CellOne::OnEnable() { Observe(dataMainManager->OnChangeDataMain); }

void CellOne::SetOpen() {
  if (std::exchange(isOpen, true)) return;
  contMain->SetActive(true);
  Sparkle();
}

HodCell& CellOne::Get_HodCell() const { return hodCellCC->Get_current_HodCell(); }

void CellOne::ChengeHodCell(TypeCard typeCard) {
  ClearStat();
  switch (RoleOf(cardSaver->Get_CardTable(typeCard))) {
    case CardRole::Building: return hodCellCC->SwitchHod<HodCell_Build>(typeCard);
    case CardRole::Units: return hodCellCC->SwitchHod<HodCell_Unit>(typeCard);
    default: throw OutOfRangeError("typeCard");
  }
}

void CellOne::ChengeHodCell_empty() {
  ClearStat();
  hodCellCC->SwitchHod<HodCell_empty>(TypeCard::not_);
}

void CellOne::ClearStat() {
  statCurent_listTypeBetter.clear();
  Stat_countUnit = 0;
  statCurent_HP = 0;
  statCurent_HitsSecond = 1;
}

void CellOne::PlusUnit(int countUnit) {
  Stat_countUnit += gameSettingMM->IsPopulated(isMy) ? 2 * countUnit : countUnit;
  ChangeStat();
}

void CellOne::MinusUnit(int countUnit) {
  Stat_countUnit = std::max(0, Stat_countUnit - countUnit);
  ChangeStat();
  if (Stat_countUnit == 0) ChengeHodCell_empty();
}

void CellOne::EarnGold(int gold) {
  Announce(TypeUIFly::GoldText, Format("+{0}", gold));
  if (isMy) {
    dataMainManager->PlusDataMain(DataMainPeremen::Game_Gold, gold, false);
  } else {
    enemyMM->PlusGold(static_cast<float>(gold));
  }
}

void CellOne::Announce(TypeUIFly kind, const std::string& text, bool isBySide) const {
  RaiseText(*uiFlyManager, kind, Get_pos3(), text, isBySide ? Prominence::Full : Prominence::Half);
}

void CellOne::Sparkle() const { poolManager->Get_element(TypePool::PX_Upgrade, Get_pos3()); }

void CellOne::Sellect(float alpha) { spriteSellect->color.a = alpha; }

void CellOne::Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue& oldValue,
                 const DataMainValue& newValue) {
  if (key != (isMy ? DataMainPeremen::Game_Gold : DataMainPeremen::Game_Gold_enemy)) return;
  if (!hodCellCC || Get_cardTableActiv().typeCard != TypeCard::Greed_Tower_Dispenser) return;
  SpeedUpDispenser(isMy ? static_cast<float>(Unbox<int>(newValue) - Unbox<int>(oldValue))
                        : Unbox<float>(newValue) - Unbox<float>(oldValue));
}

void CellOne::SpeedUpDispenser(float goldGained) {
  if (goldGained <= kSmallestGoldGain) return;
  const float percent = goldGained * kDispenserPercentPerGold;
  Announce(TypeUIFly::SpeedAttackText, Format("+{0:F1}%", percent));
  statCurent_HitsSecond *= 1 + percent / 100;
  ChangeStat();
}

}  // namespace game
