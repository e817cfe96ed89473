/*
 * Builds the parts that the flags ask for, passes physics steps on to the moving part, and shuts
 * the parts down once. The flags have to be set before Init, which reads them a single time.
 * Disposed parts are not destroyed, so the isDel flag is what ends the steering.
 */
#include "battle/body/GameSubject.h"

namespace game {

void GameSubject::Init() {
  if (std::exchange(isInit, true)) return;
  isDel = false;
  if (isRigidbody2D) cs_Rigidbody2D.emplace(*this);
  if (isCollider2D) cs_Collider2D.emplace(*this);
  if (isRot) cs_Rot.emplace(*this);
  if (isMove) cs_Move.emplace(*this);
  if (isTouch) {
    cs_Touch = node().Find<CS_Touch>();
    if (!cs_Touch) cs_Touch = node().Add<CS_Touch>();
    cs_Touch->Init(*this);
  }
}

void GameSubject::Dispose() {
  // A call before Init returns without setting isDispose, so a later one still does its work.
  if (!isInit || std::exchange(isDispose, true)) return;
  if (cs_Rigidbody2D) cs_Rigidbody2D->Dispose();
  if (cs_Collider2D) cs_Collider2D->Dispose();
  if (cs_Rot) cs_Rot->Dispose();
  if (cs_Move) cs_Move->Dispose();
  if (cs_Touch) cs_Touch->Dispose();
}

void GameSubject::UnInit() {
  if (!std::exchange(isDel, true)) Dispose();
}

// Needs both the rigid body and the collider part; value() throws if the template left one out.
void GameSubject::BecomeSolid() {
  cs_Rigidbody2D.value().Set_Rigidbody2D_Dynamic();
  cs_Collider2D.value().Set_BodyPhysical_YES();
}

void GameSubject::BecomeGhost() {
  cs_Collider2D.value().Set_BodyPhysical_NO();
  cs_Rigidbody2D.value().Set_Rigidbody2D_Kinematic();
}

void GameSubject::Halt() {
  cs_Rot.value().Stop_LookToTarget();
  // The body still coasts after this, while BecomeGhost stops it dead.
  cs_Move.value().StopMove();
}

void GameSubject::SetCarried(bool isCarried) { cs_Collider2D.value().myCollider2D->SetEnabled(!isCarried); }

void GameSubject::OnCreate() {
  if (isInitAwake) Init();
}

void GameSubject::OnPhysicsStep() {
  if (cs_Move && !isDel) cs_Move->PhysicsStep();
}

}  // namespace game
