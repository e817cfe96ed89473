// Lets physics move and turn its node in space. The node stays in charge: move it, or a node above it,
// and the body follows with its velocity unchanged. Its shape is the first collider of the same node;
// further colliders, there or below, only ride along.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Actor;

inline constexpr Vec3 kGravity{0, -9.81f, 0};

class RigidBody final : public Component {
 public:
  float Mass() const { return mass_; }
  // Throws OutOfRangeError unless it is positive.
  void SetMass(float mass);

  // A kinematic body goes only where its node is put: it has no velocity, and takes none.
  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool isKinematic);

  void SetGravity(bool hasGravity);

  // Contacts do not turn it: for what has to stay upright.
  void SetRotationLocked(bool isLocked);

  // Exactly zero once it has come to rest.
  const Vec3& Velocity() const { return velocity_; }
  void SetVelocity(const Vec3& velocity);
  // Radians a second, about the world's axes.
  const Vec3& AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vec3& radians);

  void AddImpulse(const Vec3& impulse) { AddVelocity(impulse / mass_); }
  void AddVelocity(const Vec3& change) { SetVelocity(velocity_ + change); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Actor;

  void Rebuild();
  void Stir();

  Ref<Actor> actor_;
  Vec3 velocity_, angularVelocity_;
  float mass_ = 1;
  bool isKinematic_ = false;
  bool hasGravity_ = true;
  bool isRotationLocked_ = false;
};

}  // namespace engine
