/*
 * Steps a Box2D world for the bodies and queues its contacts as events. The physics phase brings
 * stale bodies to their nodes, steps, writes the results back to the nodes and delivers the events
 * last, so that listeners find the nodes in their new places. A query catches up with the nodes
 * too, but does not step.
 */
#include "engine/physics2d/World2D.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider2D& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

template <class Visit>
struct FixtureVisitor : b2QueryCallback {
  explicit FixtureVisitor(Visit visit) : visit(visit) {}
  bool ReportFixture(b2Fixture* fixture) override { return visit(fixture); }

  Visit visit;
};

}  // namespace

World2D::World2D() = default;

b2World& World2D::Simulation() {
  if (!simulation_) {
    simulation_ = std::make_unique<b2World>(b2Vec2_zero);
    simulation_->SetAllowSleeping(false);
    simulation_->SetContinuousPhysics(false);
    simulation_->SetContactListener(this);
    simulation_->SetContactFilter(this);
  }
  return *simulation_;
}

// The body must come from Simulation(), as simulation_ is used unchecked. Keep no reference to the
// world across this call: the last body takes it along.
void World2D::Destroy(b2Body* body) {
  simulation_->DestroyBody(body);
  if (simulation_->GetBodyCount() == 0) simulation_.reset();
}

void World2D::Run(Phase phase) {
  if (phase != Phase::Physics) return;
  if (!moving.empty()) {
    FollowNodes();
    Simulation().Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
    MoveNodes();
  }
  events.Deliver();
}

int World2D::Overlap(Vec2 center, float radius, LayerMask layers, std::span<Collider2D*> found) {
  // The visitor writes before it checks for room, so it must not start on an empty span.
  if (found.empty()) return 0;
  FollowNodes();
  b2CircleShape circle;
  circle.m_radius = radius;
  const b2Transform place(ToPlane(center), b2Rot(0));
  std::size_t count = 0;
  FixtureVisitor gather([&](b2Fixture* fixture) {
    Collider2D& collider = ColliderOf(fixture);
    // The query compares padded boxes only, so the shapes themselves are tested here.
    if ((collider.layer_ & layers) &&
        b2TestOverlap(&circle, 0, fixture->GetShape(), 0, place, fixture->GetBody()->GetTransform())) {
      found[count++] = &collider;
    }
    return count < found.size();
  });
  if (!simulation_) return 0;
  simulation_->QueryAABB(&gather, {ToPlane(center - radius), ToPlane(center + radius)});
  return static_cast<int>(count);
}

bool World2D::ShouldCollide(b2Fixture* first, b2Fixture* second) {
  const Collider2D& a = ColliderOf(first);
  const Collider2D& b = ColliderOf(second);
  // Both sides must agree, so the empty mask of a trigger on either side is enough to refuse.
  return (a.collidesWith_ & b.layer_) && (b.collidesWith_ & a.layer_);
}

// Box2D calls this inside a step, when bodies must not be made or destroyed, so the event is only
// queued.
void World2D::BeginContact(b2Contact* contact) {
  events.Post(ContactEvent::Start, ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
}

void World2D::EndContact(b2Contact* contact) {
  events.Post(ContactEvent::End, ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
}

void World2D::FollowNodes() {
  while (!stale.empty()) stale.back().FollowNode();
}

// Moving a node drags along the bodies below it, which then have to put theirs back.
void World2D::MoveNodes() {
  for (Body2D* body : moving) {
    body->TurnNode();
    body->MoveNode();
  }
  const auto isDragged = [](const Body2D* body) { return body->stale_.IsTaken(); };
  // A child placed before its parent is dragged off again, so the passes repeat until no moving
  // body is stale. Stale bodies outside `moving` do not keep the loop going; they wait for
  // FollowNodes.
  while (!stale.empty() && std::ranges::any_of(moving, isDragged)) {
    for (Body2D* body : moving) {
      if (isDragged(body)) body->MoveNode();
    }
  }
}

}  // namespace engine
