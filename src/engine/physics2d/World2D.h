// The 2D simulation, private to this folder and owned by the runtime. It steps only while a body can
// move, and catches up with the nodes only when it steps or is asked: an idle board costs nothing.
#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "engine/physics2d/Collider2D.h"
#include "engine/runtime/Runtime.h"

namespace engine {

inline b2Vec2 ToPlane(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromPlane(b2Vec2 v) { return {v.x, v.y}; }

class World2D final : public System, b2ContactListener, b2ContactFilter {
 public:
  World2D();

  // Built for the first body. Its allocator keeps every block that its busiest moment needed, so it is
  // dropped again with the last body: one big battle does not hold its memory for the rest of the run.
  b2World& Simulation();
  void Destroy(b2Body* body);
  Roster<Body2D> moving;
  Roster<Body2D> stale;  // their nodes or shapes have changed
  ContactQueue events;

  void Run(Phase phase) override;
  int Overlap(Vec2 center, float radius, LayerMask layers, std::span<Collider2D*> found);

 private:
  bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  void FollowNodes();
  void MoveNodes();

  std::unique_ptr<b2World> simulation_;
};

}  // namespace engine
