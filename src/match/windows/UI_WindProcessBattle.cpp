/*
 * Polls the health totals of both armies every 0.1 seconds and turns them into texts and bar
 * shares. UpdateParam starts the polling when the line-up begins; later phases only change
 * indexEtap, which the running loops read to move on or to end.
 */
#include "match/windows/UI_WindProcessBattle.h"

#include "battle/units/UnitMM.h"
#include "engine/base/Format.h"
#include "engine/flow/Waits.h"

namespace game {

namespace {

constexpr float kRefreshInterval = 0.1f;

// An army with no health at the start gives an empty bar instead of a division by zero.
float ShareOf(float health, float full) { return full == 0 ? 0 : health / full; }

}  // namespace

std::string UI_WindProcessBattle::HealthText(float health) {
  return health < 1000 ? Format("{0:F0}", health) : Format("{0:F1} K", health / 1000);
}

void UI_WindProcessBattle::OnOpenWind() {
  sliderMy->SetValue(1);
  sliderEnemy->SetValue(1);
  textMy->SetText("");
  textEnemy->SetText("");
  indexEtap = kNoPhase;
}

void UI_WindProcessBattle::UpdateParam(int int1, int) {
  indexEtap = int1;
  if (indexEtap == kLiningUp) Refresh().Forget();
}

Task UI_WindProcessBattle::Refresh() {
  cts.Renew();
  co_await NextFrame(cts.Token());
  Totals full = ShowTotals();
  // The last reading comes after the wait in which the phase changes, and it is the measure for
  // the whole fight: 300 left of 400 sets a bar to 0.75.
  while (indexEtap == kLiningUp) {
    co_await Delay(kRefreshInterval, cts.Token(), TimeBase::Unscaled);
    full = ShowTotals();
  }
  while (indexEtap == kFighting) {
    co_await Delay(kRefreshInterval, cts.Token(), TimeBase::Unscaled);
    const Totals now = ShowTotals();
    sliderMy->SetValue(ShareOf(now.my, full.my));
    sliderEnemy->SetValue(ShareOf(now.enemy, full.enemy));
  }
}

UI_WindProcessBattle::Totals UI_WindProcessBattle::ShowTotals() {
  const Totals totals{unitMM->GetHP_allMy(), unitMM->GetHP_allEnemy()};
  textMy->SetText(HealthText(totals.my));
  textEnemy->SetText(HealthText(totals.enemy));
  return totals;
}

}  // namespace game
