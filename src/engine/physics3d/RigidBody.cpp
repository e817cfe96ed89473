/*
 * Holds the settings and motion of a rigid body for its actor to carry into Bullet. Stir is enough
 * for velocity and gravity, which the actor copies whenever it prepares a step; Rebuild is for
 * what goes into the object only when it is made anew, such as mass. Both do nothing without an
 * actor.
 */
#include "engine/physics3d/RigidBody.h"

#include "engine/physics3d/Actor.h"

namespace engine {

void RigidBody::SetMass(float mass) {
  // Put this way round, the test refuses NaN too.
  if (!(mass > 0)) throw OutOfRangeError("a mass must be positive");
  mass_ = mass;
  Rebuild();
}

void RigidBody::SetKinematic(bool isKinematic) {
  if (std::exchange(isKinematic_, isKinematic) == isKinematic) return;
  // The velocity setters ignore a kinematic body, so what it had is cleared here.
  velocity_ = angularVelocity_ = kZero;
  Rebuild();
}

void RigidBody::SetGravity(bool hasGravity) {
  if (std::exchange(hasGravity_, hasGravity) != hasGravity) Stir();
}

void RigidBody::SetRotationLocked(bool isLocked) {
  if (std::exchange(isRotationLocked_, isLocked) != isLocked) Rebuild();
}

void RigidBody::SetVelocity(const Vec3& velocity) {
  if (!isKinematic_ && std::exchange(velocity_, velocity) != velocity) Stir();
}

void RigidBody::SetAngularVelocity(const Vec3& radians) {
  if (!isKinematic_ && std::exchange(angularVelocity_, radians) != radians) Stir();
}

void RigidBody::OnEnable() {
  if (!actor_) actor_ = Actor::FirstOf(node());
  actor_->SetBody(this);
}

void RigidBody::OnDisable() {
  if (actor_) actor_->SetBody(nullptr);
}

void RigidBody::Rebuild() {
  if (actor_) actor_->Invalidate();
}

void RigidBody::Stir() {
  if (actor_) actor_->MarkStale();
}

}  // namespace engine
