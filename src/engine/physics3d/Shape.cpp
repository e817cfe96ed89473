/*
 * Builds Bullet collision shapes from sizes or meshes. Every factory ends in the constructor,
 * which keeps the bare solid and, if the centre is not zero, also a compound that holds the solid
 * at that offset. Inertia looks at the bare solid alone, while CoreRadius measures the bounds of
 * the whole.
 */
#include "engine/physics3d/Shape.h"

namespace engine {

std::unique_ptr<Shape> Shape::OfNothing() {
  return std::make_unique<Shape>(std::make_unique<btEmptyShape>());
}

std::unique_ptr<Shape> Shape::OfBox(const Vec3& size, const Vec3& center) {
  // Bullet takes half extents. A size of (2, 0, -4) gives (1, 0.005, 2), so flat and mirrored
  // boxes keep a positive thickness.
  const Vec3 extents = glm::max(glm::abs(size) / 2.f, kMargin);
  return std::make_unique<Shape>(std::make_unique<btBoxShape>(ToSpace(extents)), center);
}

std::unique_ptr<Shape> Shape::OfSphere(float radius, const Vec3& center) {
  return std::make_unique<Shape>(std::make_unique<btSphereShape>(std::max(radius, kMargin)), center);
}

std::unique_ptr<Shape> Shape::OfHull(const Mesh& mesh, const Vec3& scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kMargin);
  // Passing false puts off the bounds, which are then computed once after the last point.
  for (const Vec3& position : mesh.Positions()) hull->addPoint(ToSpace(position * scale), false);
  hull->recalcLocalAabb();
  return std::make_unique<Shape>(std::move(hull));
}

std::unique_ptr<Shape> Shape::OfTriangles(const Mesh& mesh, const Vec3& scale) {
  auto triangles = std::make_unique<btTriangleMesh>();
  const auto corner = [&](int index) { return ToSpace(mesh.Positions()[mesh.Indices()[index]] * scale); };
  for (int first = 0; first < 3 * mesh.TriangleCount(); first += 3) {
    triangles->addTriangle(corner(first), corner(first + 1), corner(first + 2));
  }
  auto shape = std::make_unique<Shape>(std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true));
  // Bullet's mesh shape only points at the triangles, so they must live as long as it does.
  shape->triangles_ = std::move(triangles);
  return shape;
}

Shape::Shape(std::unique_ptr<btCollisionShape> solid, const Vec3& center) : solid_(std::move(solid)) {
  if (center == kZero) return;
  shifted_ = std::make_unique<btCompoundShape>(false);
  shifted_->addChildShape(ToSpace(center, {}), solid_.get());
}

btVector3 Shape::Inertia(float mass) const {
  btVector3 inertia(mass, mass, mass);
  // Bullet has no local inertia for concave shapes, which keep the plain mass on each axis.
  if (solid_->isConvex()) solid_->calculateLocalInertia(mass, inertia);
  return inertia;
}

float Shape::CoreRadius() const {
  if (!solid_->isConvex()) return 0;
  btVector3 low, high;
  Whole().getAabb(btTransform::getIdentity(), low, high);
  // Bounds from -0.5 to 1.5 leave 0.5 of room on that axis. A node outside its shape gets a
  // negative room, which ends as 0.
  const Vec3 room = glm::min(-FromSpace(low), FromSpace(high));
  return std::max(std::min({room.x, room.y, room.z}) / 2, 0.f);
}

}  // namespace engine
