/*
 * Answers ray and sphere queries by walking the actors, without Bullet's broadphase. Both are put
 * as a Sweep: a ray has radius 0, a sphere has length 0. ForEachInReach drops actors by layer and
 * bounds, brings the rest up to date with their nodes and hands them on for the exact test.
 */
#include "engine/physics3d/Queries.h"

#include "engine/physics3d/Actor.h"
#include "engine/physics3d/World3D.h"

namespace engine {
namespace {

// The way of a sphere, or of a point.
struct Sweep {
  Ray ray;
  float length;
  float radius;

  btTransform From() const { return ToSpace(ray.origin, {}); }
  btTransform To() const { return ToSpace(ray.PointAt(length), {}); }

  bool MayReach(const Actor& actor, LayerMask layers) const {
    // An actor may stand for a rigid body alone, and then has no collider.
    if (!actor.collider() || !(MaskOfLayer(actor.node().Layer()) & layers)) return false;
    const Bounds bounds = actor.collider()->WorldBounds();
    const float margin = radius + Shape::kMargin;
    const Vec3 end = ray.PointAt(length);
    return bounds.Overlaps({glm::min(ray.origin, end) - margin, glm::max(ray.origin, end) + margin});
  }

  template <class Result>
  std::optional<RayHit> HitOf(const Result& result, const Actor& actor) const {
    if (!result.hasHit()) return std::nullopt;
    // The fraction runs from 0 to 1 along the way: 0.25 of a length of 20 is a distance of 5.
    return RayHit{actor.collider(), FromSpace(result.m_hitPointWorld), FromSpace(result.m_hitNormalWorld),
                  result.m_closestHitFraction * length};
  }
};

// A scene has some dozens of colliders and asks a few times a frame: walking them all is cheaper than
// keeping a tree of them up to date while they move.
void ForEachInReach(const Sweep& sweep, LayerMask layers, std::invocable<Actor&> auto visit) {
  for (Actor* actor : TheRuntime().Use<World3D>().actors) {
    if (!sweep.MayReach(*actor, layers)) continue;
    // Has to come before the visit, which reads the object's shape and transform. MayReach goes by
    // the node and can do without.
    actor->FollowNode();
    visit(*actor);
  }
}

std::optional<RayHit> RayAgainst(const Sweep& sweep, Actor& actor) {
  btRigidBody& object = actor.object();
  btCollisionWorld::ClosestRayResultCallback result(sweep.From().getOrigin(), sweep.To().getOrigin());
  // Tests this one object whether or not it is in the world: FollowNode may just have taken it out
  // for a new shape.
  btCollisionWorld::rayTestSingle(sweep.From(), sweep.To(), &object, object.getCollisionShape(),
                                  object.getWorldTransform(), result);
  return sweep.HitOf(result, actor);
}

bool OverlapsAtStart(const Sweep& sweep, Actor& actor) {
  btSphereShape sphere(sweep.radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(sweep.From());
  return TheRuntime().Use<World3D>().Overlap(probe, actor.object());
}

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, float length, LayerMask layers) {
  const Sweep sweep{ray, length, 0};
  std::optional<RayHit> nearest;
  ForEachInReach(sweep, layers, [&](Actor& actor) {
    const std::optional<RayHit> hit = RayAgainst(sweep, actor);
    // At equal distances the first one found stays.
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  });
  return nearest;
}

int OverlapSphere(const Vec3& center, float radius, LayerMask layers, std::span<Collider*> found) {
  const Sweep sweep{{center}, 0, radius};
  std::size_t count = 0;
  ForEachInReach(sweep, layers, [&](Actor& actor) {
    // Once the span is full the exact test is skipped, though the walk goes on.
    if (count < found.size() && OverlapsAtStart(sweep, actor)) found[count++] = actor.collider();
  });
  return static_cast<int>(count);
}

}  // namespace engine
