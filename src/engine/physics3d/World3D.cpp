/*
 * Steps the Bullet world once per physics phase and turns its contact manifolds into start and end
 * events. Run prepares the stale actors, steps, writes the results back to the nodes, and then
 * compares the sorted touches of this step with those of the step before. Touches hold plain actor
 * pointers, so an actor's touches have to be ended before it goes away. Actors are ordered by
 * serial and not by address, which keeps the order of events the same from run to run.
 */
#include "engine/physics3d/World3D.h"

#include "engine/physics3d/Actor.h"

namespace engine {
namespace {

// The broadphase gets its limit when it is built, so Enter checks against the same number.
constexpr int kMostActors = 16384;
// Further out things still collide, only less cheaply.
constexpr float kWorldReach = 5000;

// Materials are read afresh at every step, so a change also holds for the contacts there already are.
class Dispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  // Unlike the library's, it expects static pairs: a kinematic body may enter a trigger.
  bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override {
    // One awake object is enough. Two sleeping ones are skipped, and their manifold stays as it
    // was, so their touch lasts while they rest.
    return first->isActive() || second->isActive();
  }

  void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override {
    // The library's pass comes first, because it creates and refreshes the contact points whose
    // values are then overwritten, in time for the solver.
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    for (int i = 0; i < getNumManifolds(); ++i) MixMaterials(*getManifoldByIndexInternal(i));
  }

 private:
  static void MixMaterials(btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const PhysicsMaterial& a = Actor::Of(*manifold.getBody0()).collider()->material;
      const PhysicsMaterial& b = Actor::Of(*manifold.getBody1()).collider()->material;
      btManifoldPoint& point = manifold.getContactPoint(i);
      // The geometric mean lets a frictionless side win: 0.25 with 1 gives 0.5, and 0 with
      // anything gives 0. For bounce the livelier side counts, so 0 with 0.8 gives 0.8.
      point.m_combinedFriction = std::sqrt(a.friction * b.friction);
      point.m_combinedRestitution = std::max(a.bounciness, b.bounciness);
    }
  }
};

struct PairFilter : btOverlapFilterCallback {
  static const Actor& ActorOf(const btBroadphaseProxy* proxy) {
    return Actor::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  // Once this callback is set, the pair cache asks it instead of comparing groups and masks.
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    return ActorOf(first).CanTouch(ActorOf(second));
  }
};

struct OverlapResult : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // A positive distance is a gap between the shapes, so 0.01 leaves the flag alone while 0 or
    // -0.02 sets it.
    isOverlapping |= point.getDistance() <= 0;
    return 0;
  }

  bool isOverlapping = false;
};

}  // namespace

// Sweep and prune finds the pairs, because the library's tree balances itself by the addresses of its
// nodes, and would make two runs differ.
class World3D::Simulation {
 public:
  Simulation() {
    // The filter has to be in place before the first body enters, since pairs are judged as their
    // bounds meet.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // From here on only active objects get new bounds in a step, so whatever has been moved must
    // be awake for the broadphase to notice.
    world.setForceUpdateAllAabbs(false);
  }

  // The contacts that a step foresaw for fast bodies would otherwise outlive a body that leaves.
  void ReleaseSweeps() { world.releasePredictiveContacts(); }

  // The library keeps releasePredictiveContacts protected; the using declaration opens it to
  // ReleaseSweeps.
  struct World : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    using btDiscreteDynamicsWorld::releasePredictiveContacts;
  };

  // The order of these members matters. The world points at all the others, so it is built last
  // and destroyed first.
  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher{&configuration};
  PairFilter filter;
  bt32BitAxisSweep3 broadphase{ToSpace(Vec3(-kWorldReach)), ToSpace(Vec3(kWorldReach)), kMostActors, nullptr,
                               true};
  btSequentialImpulseConstraintSolver solver;
  World world{&dispatcher, &broadphase, &solver, &configuration};
};

// The kind of touch is part of the order, so a pair that turns from solid to trigger ends one
// touch and starts another.
bool World3D::Touch::operator<(const Touch& other) const {
  return std::tie(first->serial, second->serial, isTrigger) <
         std::tie(other.first->serial, other.second->serial, other.isTrigger);
}

World3D::World3D() = default;
World3D::~World3D() = default;

World3D::Simulation& World3D::simulation() {
  if (!simulation_) simulation_ = std::make_unique<Simulation>();
  return *simulation_;
}

void World3D::Enter(Actor& actor) {
  btDiscreteDynamicsWorld& world = simulation().world;
  // The check comes before the body is added, so a throw leaves the set of colliders as it was.
  if (world.getNumCollisionObjects() >= kMostActors) throw OutOfRangeError("too many colliders");
  world.addRigidBody(&actor.object(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void World3D::Leave(Actor& actor) {
  // This goes by the actor's entries in touches_, so it must run before EndTouches drops them.
  // Without it, a sleeping body that rests on the actor would stay hanging in the air.
  WakeNeighbours(actor);
  simulation().ReleaseSweeps();
  simulation().world.removeRigidBody(&actor.object());
}

void World3D::EndTouches(const Actor& actor) {
  for (const Touch& touch : touches_) {
    if (touch.Involves(actor)) Post(touch, false);
  }
  // Erasing keeps the rest sorted, as the binary searches need. The earlier list needs no such
  // care, because GatherTouches replaces it before it is read again.
  std::erase_if(touches_, [&](const Touch& touch) { return touch.Involves(actor); });
}

bool World3D::Overlap(btCollisionObject& first, btCollisionObject& second) {
  OverlapResult result;
  simulation().world.contactPairTest(&first, &second, result);
  return result.isOverlapping;
}

void World3D::Run(Phase phase) {
  // Touches that outlast the last body still get a pass, so that their ends can be noticed and
  // posted.
  if (phase != Phase::Physics || (bodies.empty() && touches_.empty())) return;
  Step();
  MoveNodes();
  GatherTouches();
  ReportTouches();
  // Delivery comes last, when no loop is going through touches_ any more and a handler may change
  // it.
  events.Deliver();
}

// What physics does not move is awake for just the one step after its node has moved.
void World3D::Step() {
  // The copy gives the loop after the step the same actors as the loop before it, whatever has
  // become of the stale list.
  stirred_.assign(stale.begin(), stale.end());
  for (Actor* actor : stirred_) {
    actor->PrepareStep();
    WakeNeighbours(*actor);
  }
  // With 0 substeps allowed, Bullet advances by exactly the given time, without splitting it or
  // carrying a remainder over.
  simulation().world.stepSimulation(kPhysicsStep, 0);
  for (Actor* actor : stirred_) {
    if (!actor->IsDynamic()) actor->object().forceActivationState(ISLAND_SLEEPING);
  }
}

// Moving a node drags along the bodies below it, which then have to put theirs back.
void World3D::MoveNodes() {
  // All bodies finish before any stale one is put back. After each MoveNode the search starts
  // again from the front, because that move may have dragged a body that was already passed.
  for (Actor* actor : bodies) actor->FinishStep();
  const auto isDragged = [](const Actor* actor) { return actor->IsDynamic() && actor->IsStale(); };
  for (auto next = std::ranges::find_if(bodies, isDragged); next != bodies.end();
       next = std::ranges::find_if(bodies, isDragged)) {
    (*next)->MoveNode();
  }
}

// Goes by the touches that the last step left. Triggers are passed over, as they hold nothing up.
void World3D::WakeNeighbours(const Actor& actor) {
  for (const Touch& touch : touches_) {
    if (!touch.isTrigger && touch.Involves(actor))
      (touch.first == &actor ? touch.second : touch.first)->Wake();
  }
}

void World3D::GatherTouches() {
  // Swapping keeps the storage of both lists for reuse.
  std::swap(touches_, earlierTouches_);
  touches_.clear();
  const Dispatcher& dispatcher = simulation().dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps a manifold for a pair whose bounds overlap even while the shapes have no
    // contact point.
    if (manifold.getNumContacts() == 0) continue;
    Actor* first = &Actor::Of(*manifold.getBody0());
    Actor* second = &Actor::Of(*manifold.getBody1());
    // The lower serial goes first, so 7 with 3 and 3 with 7 are the same touch.
    if (second->serial < first->serial) std::swap(first, second);
    touches_.push_back({first, second, first->IsTrigger() || second->IsTrigger()});
  }
  std::sort(touches_.begin(), touches_.end());
  // A pair can own several manifolds but counts as one touch. Sorting has to come first, since
  // unique drops only adjacent equals.
  touches_.erase(std::unique(touches_.begin(), touches_.end()), touches_.end());
}

void World3D::ReportTouches() {
  // If 1-2 and 2-3 touched before and 2-3 and 3-4 touch now, 1-2 ends, 3-4 starts and 2-3 stays
  // silent. Ends are posted before starts.
  for (const Touch& touch : earlierTouches_) {
    if (!std::binary_search(touches_.begin(), touches_.end(), touch)) Post(touch, false);
  }
  for (const Touch& touch : touches_) {
    if (std::binary_search(earlierTouches_.begin(), earlierTouches_.end(), touch)) continue;
    Post(touch, true);
    if (!touch.isTrigger) touch.first->Wake(), touch.second->Wake();
  }
}

void World3D::Post(const Touch& touch, bool isStart) {
  using enum ContactEvent;
  const ContactEvent event =
      touch.isTrigger ? (isStart ? TriggerStart : TriggerEnd) : (isStart ? Start : End);
  events.Post(event, *touch.first->collider(), *touch.second->collider());
}

}  // namespace engine
