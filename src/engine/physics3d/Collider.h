// The shape of a node in space, scaled with the node and on its layer. It follows its node, and is
// what the RigidBody on the same node collides with. Contacts are reported only where one side has a
// rigid body; colliders alone are there for queries, and cost nothing until one is made.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Contacts.h"

namespace engine {

class Actor;
class Shape;

// Two surfaces rub with the geometric mean of their frictions, and bounce like the bouncier one.
struct PhysicsMaterial {
  float friction = 0.6f;
  float bounciness = 0;

  friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

class Collider : public ContactReporter {
 public:
  PhysicsMaterial material;

  // A trigger pushes nothing, and reports trigger events in place of contacts.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);

  virtual Bounds LocalBounds() const = 0;
  // The box around the turned and scaled LocalBounds.
  virtual Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void Reshape();

 private:
  friend class Actor;

  virtual std::unique_ptr<Shape> MakeShape(const Vec3& scale, bool isDynamic) const = 0;

  Ref<Actor> actor_;
  bool isTrigger_ = false;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(const Vec3& size = kOne, const Vec3& center = kZero) : size_(size), center_(center) {}

  Bounds LocalBounds() const override { return {center_ - size_ / 2.f, center_ + size_ / 2.f}; }

 private:
  std::unique_ptr<Shape> MakeShape(const Vec3& scale, bool isDynamic) const override;

  Vec3 size_, center_;
};

// Its radius grows with the largest of the node's scales.
class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, const Vec3& center = kZero)
      : radius_(radius), center_(center) {}

  Bounds LocalBounds() const override { return {center_ - radius_, center_ + radius_}; }
  Bounds WorldBounds() const override;

 private:
  std::unique_ptr<Shape> MakeShape(const Vec3& scale, bool isDynamic) const override;
  float RadiusAt(const Vec3& scale) const;

  float radius_;
  Vec3 center_;
};

// The triangles of a mesh, or the convex hull of its vertices. A body that physics moves always gets
// the hull. Without triangles it touches nothing.
class MeshCollider final : public Collider {
 public:
  const Mesh& GetMesh() const { return mesh_; }
  // Keeps a copy: set a rewritten mesh again for the collider to follow it.
  void SetMesh(Mesh mesh);

  void SetConvex(bool isConvex);

  Bounds LocalBounds() const override { return mesh_.LocalBounds(); }

 private:
  std::unique_ptr<Shape> MakeShape(const Vec3& scale, bool isDynamic) const override;

  Mesh mesh_;
  bool isConvex_ = false;
};

}  // namespace engine
