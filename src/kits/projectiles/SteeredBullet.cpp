/*
 * Runs one flight from loan to return. OnSpawned sets the aim and takes the first steering step,
 * Do repeats it on each physics step, and EndSteering stops it once, near the aim or on a contact.
 * Reset readies the node, body and colours for the next loan.
 */
#include "kits/projectiles/SteeredBullet.h"

#include "engine/physics3d/Collider.h"
#include "framework/utilities/Matt.h"

namespace Kernova {

void SteeredBullet::OnCreate() {
  _rigidbody = node().Get<RigidBody>();
  node().GetBelow<Collider>().AddListener(*this);
}

void SteeredBullet::OnSpawned(ParamBulletFactory param, Pool& lender) {
  KitObject::OnSpawned(param, lender);
  node().SetPosition(param.posStart).SetParent(param.parent ? *param.parent : node().SceneRoot());
  _rigidbody->SetGravity(false);
  _posFinish = param.posFinish + kUp * bulletManager->OFFSE_UP();
  isNeedVelosity = true;
  Do(On<IOnFixedUpdate>{});
}

void SteeredBullet::Do(On<IOnFixedUpdate>) {
  constexpr float kNearTheAim = 0.5f;
  if (!isNeedVelosity) return;
  // With an offset of 2 and a sink of 0.1, the aim is down at the target after 20 steps, the one
  // in OnSpawned included, and then sinks below it.
  _posFinish.y -= bulletManager->SPEED_DOWN();
  _rigidbody->SetVelocity(Normalized(_posFinish - node().Position()) * bulletManager->SPEED_BULLET());
  if (FacesItsAim()) node().LookAt(_posFinish);
  if (Matt::Identical_vektor(_posFinish, node().Position(), kNearTheAim)) EndSteering();
}

void SteeredBullet::EndSteering() {
  // Both Do and later contacts come here, so the flag lets only the first call detach the node and
  // run OnLetGo.
  if (!std::exchange(isNeedVelosity, false)) return;
  node().SetParent(node().SceneRoot());
  OnLetGo();
}

void SteeredBullet::Fade() {
  constexpr float kFadeSeconds = 1.5f;
  // Another contact during the fade does not start its 1.5 seconds again.
  if (mySequence.IsPlaying()) return;
  for (const auto& [material, color] : colorDefaunt) tween::MaterialColor(*material, kWhite, kFadeSeconds);
  mySequence = tween::DelayedCall(*this, kFadeSeconds, [this] { OnFaded(); });
}

bool SteeredBullet::OrderWhileInert(WhereTargetBullet kind) {
  if (kind == WhereTargetBullet::needDel) Delete();
  return false;
}

bool SteeredBullet::IsWorthABlast(WhereTargetBullet kind) {
  using enum WhereTargetBullet;
  constexpr std::array kKinds{enemyStaticElive, enemyStaticDie,    enemyDinamicElive,
                              enemyDinamicDie,  objectStaticElive, objectStaticDie};
  return std::ranges::count(kKinds, kind) > 0;
}

void SteeredBullet::Reset() {
  for (const auto& [material, color] : colorDefaunt) {
    // A tween left running would turn the restored colour white again.
    tween::Kill(*material);
    material->SetColor(color);
  }
  _rigidbody->SetVelocity(kZero);
  _rigidbody->SetAngularVelocity(kZero);
  _rigidbody->SetGravity(false);
  isNeedVelosity = false;
  node().SetPosition(_posFinish = kZero).SetRotation({});
  // The pool keeps the local pose, which under a scaled parent is not its own size.
  node().SetParent(node().SceneRoot());
  isActiv = true;
}

}  // namespace Kernova
