// Stands in the simulation for one collider, one rigid body, or a node's pair of them, and catches up
// with them only when a step or a query needs it. Private to this folder: they add it to their node.
#pragma once

#include "engine/base/Roster.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/RigidBody.h"
#include "engine/physics3d/Shape.h"
#include "engine/scene/Layers.h"

namespace engine {

class World3D;

class Actor final : public Component {
 public:
  static Actor& FirstOf(Node& node);
  // The node's first actor, unless another collider has it.
  static Actor& Claim(Collider& collider);
  static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }

  Actor();

  // Counts up from the first actor of the run: the order of contact events.
  const int serial;

  Collider* collider() const { return collider_; }
  btRigidBody& object() { return object_; }
  bool IsDynamic() const { return body_ && !body_->isKinematic_; }
  bool IsTrigger() const { return collider_ && collider_->IsTrigger(); }
  bool IsStale() const { return stale_.IsTaken(); }
  bool CanTouch(const Actor& other) const;

  // Null while that one is not running.
  void SetCollider(Collider* collider);
  void SetBody(RigidBody* body);

  // Its pose or motion has changed.
  void MarkStale() { stale_.SetTaken(collider_ || body_); }
  // More than that has changed: it leaves the simulation, to come back rebuilt.
  void Invalidate();

  // Enough for a query.
  void FollowNode();
  void PrepareStep();
  void FinishStep();
  void MoveNode();
  void Wake();

  void OnNodeChanged(NodeChange change) override;

 private:
  void Rebuild();
  void RefreshSeats();
  bool RidesOn(const Actor& other) const {
    return other.body_ && !IsDynamic() && node().IsUnder(other.node());
  }

  World3D& world_;
  Ref<Collider> claimant_;
  Collider* collider_ = nullptr;
  RigidBody* body_ = nullptr;
  std::unique_ptr<Shape> shape_;  // null until rebuilt
  btRigidBody object_{0, nullptr, nullptr};
  Vec3 scale_;
  bool isMovingNode_ = false;
  Roster<Actor>::Seat present_, withBody_, stale_;
};

}  // namespace engine
