// A collider's shape as the simulation takes it, at its size in the world, with the data it points
// into. Private to this folder; an Actor owns it, and makes a new one when the node's scale changes.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

inline btVector3 ToSpace(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btTransform ToSpace(const Vec3& position, const Quat& q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToSpace(position));
}
inline Vec3 FromSpace(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromSpace(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

class Shape {
 public:
  // The skin around a hull, and the least that a box or sphere measures from its centre.
  static constexpr float kMargin = 0.005f;

  static std::unique_ptr<Shape> OfNothing();
  static std::unique_ptr<Shape> OfBox(const Vec3& size, const Vec3& center);
  static std::unique_ptr<Shape> OfSphere(float radius, const Vec3& center);
  static std::unique_ptr<Shape> OfHull(const Mesh& mesh, const Vec3& scale);
  static std::unique_ptr<Shape> OfTriangles(const Mesh& mesh, const Vec3& scale);

  explicit Shape(std::unique_ptr<btCollisionShape> solid, const Vec3& center = kZero);

  btCollisionShape& Whole() const { return shifted_ ? *shifted_ : *solid_; }
  btVector3 Inertia(float mass) const;
  // Of a sphere around the node that stays well inside it; 0 if there is none.
  float CoreRadius() const;

 private:
  std::unique_ptr<btTriangleMesh> triangles_;
  std::unique_ptr<btCollisionShape> solid_;
  std::unique_ptr<btCompoundShape> shifted_;
};

}  // namespace engine
