#include "engine/physics3d/Collider.h"

#include "engine/physics3d/Actor.h"

namespace engine {

void Collider::SetTrigger(bool isTrigger) {
  if (std::exchange(isTrigger_, isTrigger) != isTrigger) Reshape();
}

Bounds Collider::WorldBounds() const {
  const Bounds local = LocalBounds();
  const Vec3 center = node().ToWorld(local.Center());
  const Vec3 extents = local.Extents() * node().Scale();
  // Each turned axis adds its share to the reach: half extents of 1, turned 45 degrees about y,
  // reach 1.41 along x and z.
  const Vec3 reach = glm::abs(node().Right() * extents.x) + glm::abs(node().Up() * extents.y) +
                     glm::abs(node().Forward() * extents.z);
  return {center - reach, center + reach};
}

void Collider::OnEnable() {
  if (!actor_) actor_ = Actor::Claim(*this);
  actor_->SetCollider(this);
}

void Collider::OnDisable() {
  DropPendingStarts();
  if (actor_) actor_->SetCollider(nullptr);
}

void Collider::Reshape() {
  if (actor_) actor_->Invalidate();
}

std::unique_ptr<Shape> BoxCollider::MakeShape(const Vec3& scale, bool) const {
  return Shape::OfBox(size_ * scale, center_ * scale);
}

Bounds SphereCollider::WorldBounds() const {
  const Vec3 center = node().ToWorld(center_);
  const float radius = RadiusAt(node().Scale());
  return {center - radius, center + radius};
}

std::unique_ptr<Shape> SphereCollider::MakeShape(const Vec3& scale, bool) const {
  return Shape::OfSphere(RadiusAt(scale), center_ * scale);
}

float SphereCollider::RadiusAt(const Vec3& scale) const {
  // Radius 0.5 at scale (1, -4, 2) gives 2.
  return radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

void MeshCollider::SetMesh(Mesh mesh) {
  mesh_ = std::move(mesh);
  Reshape();
}

void MeshCollider::SetConvex(bool isConvex) {
  if (std::exchange(isConvex_, isConvex) != isConvex) Reshape();
}

std::unique_ptr<Shape> MeshCollider::MakeShape(const Vec3& scale, bool isDynamic) const {
  if (mesh_.TriangleCount() == 0) return Shape::OfNothing();
  // Chosen anew when the body turns kinematic or back, since that invalidates the actor too.
  return isConvex_ || isDynamic ? Shape::OfHull(mesh_, scale) : Shape::OfTriangles(mesh_, scale);
}

}  // namespace engine
