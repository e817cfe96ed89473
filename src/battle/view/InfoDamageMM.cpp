/*
 * Labels the player's own cells with the damage they dealt and opens the matching window, then
 * withdraws both after a delay or on request. Showing and hiding both begin by clearing the labels
 * and the timer of an earlier call, so labels never pile up on a cell.
 */
#include "battle/view/InfoDamageMM.h"

#include "engine/tween/Tweens.h"
#include "framework/overlays/markers/UIFollowerManager.h"
#include "framework/windows/WindManager.h"
#include "match/board/CellMM.h"

namespace game {
namespace {

constexpr float kNegligibleDamage = 0.1f;
constexpr float kSecondsShown = 10;

}  // namespace

// The timer is unscaled, so in a fast game the last battle's labels may still be there.
void InfoDamageMM::ShowDamageCell() {
  RemoveLabels();
  for (const Ref<CellOne>& cell : cellMM->lsitCellOne_my) {
    if (cell->COUNT_DAMAGE_PAST_FIGHT <= kNegligibleDamage) continue;
    uiFollowerManager->CreateUIFollower(cell->node(), TypeUIFollower::infoCell);
    // Cut, not rounded: 12.9 shows as 12, and 0.5, which passes the threshold, as 0.
    uiFollowerManager->UpdateParam(cell->node(), TruncateToInt(cell->COUNT_DAMAGE_PAST_FIGHT), 0);
    labelledCells.emplace_back(cell->node());
  }
  uiFollowerManager->SetUpdatePosAlways(true);
  windManager->OpenWind(TypeWind::DamageToEnemies);
  hiding = tween::DelayedCall(
      *this, kSecondsShown, [this] { HideDamageCell(); }, TimeBase::Unscaled);
}

void InfoDamageMM::HideDamageCell() {
  RemoveLabels();
  windManager->CloseWind(TypeWind::DamageToEnemies, 0);
  uiFollowerManager->SetUpdatePosAlways(false);
}

void InfoDamageMM::RemoveLabels() {
  // A timer left running from an earlier call would hide the new labels too soon.
  hiding.Kill();
  for (const Ref<Node>& cell : labelledCells) uiFollowerManager->DeleteUIFollower(*cell);
  labelledCells.clear();
}

}  // namespace game
