/*
 * Plays a unit's clips and passes each gait on to its horse, while an attack stays with the rider
 * alone.
 */
#include "battle/units/UnitModel.h"

namespace game {

void UnitAnim::Init() {
  player = node().Get<ClipPlayer>();
  Set_Idle(0);
}

void UnitAnim::Set_Attack(float dur, std::function<void()> callbackEnd) {
  constexpr float kAttackSpeed = 3;
  player->Restart(attack, dur).SetSpeed(kAttackSpeed).OnEnd(*this, std::move(callbackEnd));
}

void UnitAnim::SetGait(SharedClip UnitAnim::*gait, float dur) {
  player->Play(this->*gait, dur);
  if (mount) mount->SetGait(gait, dur);
}

}  // namespace game
