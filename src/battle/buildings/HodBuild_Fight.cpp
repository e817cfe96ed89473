/*
 * Enter zeroes the attack timer and starts the loop that Exit cancels; shooters without a target
 * wait a GlanceDelay, not a full reload.
 */
#include "battle/buildings/HodBuild_Fight.h"

#include "battle/Chance.h"

namespace game {

void HodBuild_Fight::Enter() {
  ctsMain.Renew();
  timeAttack = 0;
  ProcessFight(ctsMain.Token()).Forget();
}

Task HodBuild_FightShooter::ProcessFight(CancellationToken token) {
  while (true) {
    co_await NextFrame(token);
    if (CountDown(timeAttack)) timeAttack = AimFrom(buildOne->Get_pos2()) ? Shoot() : GlanceDelay();
  }
}

}  // namespace game
