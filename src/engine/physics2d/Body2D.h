// Lets physics move its node in the plane of x and y, without gravity, friction or spin from contacts.
// The node stays in charge: move, scale or re-parent it, or a node above it, and the body follows.
// Its shape is that of the colliders on the same node; add the body before them.
#pragma once

#include "engine/base/Roster.h"
#include "engine/scene/Node.h"

class b2Body;

namespace engine {

class Collider2D;
class World2D;

enum class Motion {
  Dynamic,    // moves by its velocity, and is pushed
  Kinematic,  // moves by its velocity, and only pushes
  Static,
};

class Body2D final : public Component {
 public:
  explicit Body2D(Motion motion = Motion::Dynamic);
  ~Body2D() override;

  void SetMotion(Motion motion);

  float Mass() const { return mass_; }
  // Throws OutOfRangeError unless it is positive.
  void SetMass(float mass);

  Vec2 Position() const { return Vec2(node().Position()); }
  // Leaves z as it is.
  void SetPosition(Vec2 position) { node().SetPosition({position, node().Position().z}); }

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees a second, from x towards y.
  float AngularVelocity() const;
  void SetAngularVelocity(float degrees);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnNodeChanged(NodeChange change) override;

 private:
  friend class Collider2D;
  friend class World2D;

  void ApplyMass();
  void RefreshMoving();
  void Reshape();
  void FollowNode();
  void TurnNode();
  void MoveNode();

  World2D& world_;
  b2Body* body_;
  Motion motion_;
  float mass_ = 1;
  // The node's pose when the two last agreed.
  Vec2 position_;
  Vec2 scale_;
  bool isReshaped_ = true;
  bool isMovingNode_ = false;
  std::vector<Collider2D*> colliders_;
  Roster<Body2D>::Seat moving_, stale_;
};

}  // namespace engine
