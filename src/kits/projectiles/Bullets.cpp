/*
 * Turns contacts into the end of a flight. A contact start hands what was touched to the bullet
 * manager, and Order then acts on the kind that was judged: burst, fade or go back to the pool.
 * The flag isActiv decides whether a contact still counts, and Reset turns it on again for the
 * next loan.
 */
#include "kits/projectiles/Bullets.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Queries.h"
#include "framework/utilities/Rand.h"

namespace Kernova {

using enum WhereTargetBullet;

bool Bullet_granatomet::Order(WhereTargetBullet whereTargetBullet) {
  EndSteering();
  // The flag is cleared before the blast, so a second contact finds an inert grenade and cannot
  // set it off again.
  if (!std::exchange(isActiv, false)) return OrderWhileInert(whereTargetBullet);
  if (whereTargetBullet != needDel) Explode();
  Delete();
  return true;
}

void Bullet_granatomet::OnContactStart(Node& other) {
  constexpr float RADIUS_VZRIVA = 0.5f;
  if (!isActiv) return;
  std::array<Collider*, 10> resultsTargetS;
  const int count = OverlapSphere(node().Position(), RADIUS_VZRIVA, kAllLayers, resultsTargetS);
  std::vector<Node*> touched{&other};
  for (const Collider* hit : std::span(resultsTargetS).first(count)) {
    // The struck node already stands first, where it decides the kind, so it is not added again.
    // With no overlap at all it is passed on alone.
    if (&hit->node() != &other && std::ssize(touched) < count) touched.push_back(&hit->node());
  }
  bulletManager->BulletHitTargetS(*this, touched);
}

// Leaves isActiv on while the shell fades: one that struck a wall and then touches an
// enemyStaticElive still bursts and is deleted at once. After the fade only needDel has an effect.
bool FadingShell::Order(WhereTargetBullet whereTargetBullet) {
  EndSteering();
  if (!isActiv) return OrderWhileInert(whereTargetBullet);
  if (IsWorthABlast(whereTargetBullet)) Explode();
  IsWorthABlast(whereTargetBullet) || whereTargetBullet == needDel ? Delete() : Fade();
  return true;
}

void Bullet_oneMat::OnCreate() {
  FadingShell::OnCreate();
  AddFadingMaterial(node().Get<MeshRenderer>().OwnMaterial());
}

void Bullet_moreMat::OnCreate() {
  FadingShell::OnCreate();
  for (MeshRenderer* renderer : node().FindAllBelow<MeshRenderer>())
    AddFadingMaterial(renderer->OwnMaterial());
}

void Bullet_moreMat_iskra::OnCreate() {
  FadingShell::OnCreate();
  for (const Ref<MeshRenderer>& renderer : _rendererS) AddFadingMaterial(renderer->OwnMaterial());
  for (ParticleEmitter* sparks : node().FindAllBelow<ParticleEmitter>()) _particleSystem.emplace_back(sparks);
}

// The sparks are lit here, not on the way back, because an idle copy emits nothing.
void Bullet_moreMat_iskra::OnSpawned(ParamBulletFactory param, Pool& lender) {
  constexpr float kMostSpin = 20;
  _rigidbody->SetAngularVelocity(Rand::Vector3Cube(kMostSpin));
  for (const Ref<ParticleEmitter>& sparks : _particleSystem) sparks->Play();
  FadingShell::OnSpawned(param, lender);
}

void Bullet_moreMat_iskra::OnFaded() {
  FadingShell::OnFaded();
  for (const Ref<ParticleEmitter>& sparks : _particleSystem) sparks->Stop();
}

void Bullet_strela::OnCreate() {
  SteeredBullet::OnCreate();
  for (int slot = 0; slot < std::ssize(_renderer->Materials()); ++slot)
    AddFadingMaterial(_renderer->OwnMaterial(slot));
}

void Bullet_strela::OnTriggerStart(Node& other) {
  if (isActiv) bulletManager->BulletHitTarget(*this, other);
}

// An ignored hit returns before the steering ends, so the arrow flies on. A wall makes it stick
// and fade, while objectStaticDie makes it burst and go.
bool Bullet_strela::Order(WhereTargetBullet whereTargetBullet) {
  if (!isActiv || whereTargetBullet == ignor) return false;
  EndSteering();
  _rigidbody->SetKinematic(true);
  if (IsWorthABlast(whereTargetBullet)) Explode();
  if (whereTargetBullet == needDel || whereTargetBullet == objectStaticDie) {
    Delete();
  } else if (!IsWorthABlast(whereTargetBullet)) {
    Fade();
  }
  return true;
}

// Does not call the base, so gravity stays off. An arrow let go near its aim is inert from then
// on, and later triggers are dropped.
void Bullet_strela::OnLetGo() {
  constexpr Vec3 kPushedIn{0, 0, 0.2f};
  isActiv = false;
  arrowMesh->SetLocalPosition(kPushedIn);
}

void Bullet_strela::Reset() {
  _rigidbody->SetKinematic(false);
  arrowMesh->SetLocalPosition(kZero);
  SteeredBullet::Reset();
}

}  // namespace Kernova
