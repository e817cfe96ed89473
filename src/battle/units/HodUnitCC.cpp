#include "battle/units/HodUnitCC.h"

#include "battle/body/GameSubject.h"
#include "battle/units/UnitModel.h"
#include "battle/units/UnitOne.h"

namespace game {

void HodUnit::Init(UnitOne& unitOne1) { unitOne = unitOne1; }

void HodUnit_Begin::Enter() {
  constexpr float kBlend = 0.1f;
  unitOne->gameSubject->BecomeGhost();
  unitOne->gameSubject->Halt();
  unitOne->unitAnim->Set_Idle(kBlend);
}

// Still steered, the body would pick up its speed again in the next physics step.
void HodUnit_Die::Enter() {
  unitOne->ZeroHealth();
  unitOne->gameSubject->BecomeGhost();
  unitOne->gameSubject->cs_Move->StopMove();
}

void HodUnitCC::Init(UnitOne& unitOne1) { Begin<HodUnit_Begin>(unitOne1); }

}  // namespace game
