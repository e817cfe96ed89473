// The shape of a node in the plane of x and y, scaled with the node and on its layer. It belongs to
// the Body2D on the same node, and gives a node that has none a static one.
#pragma once

#include <span>

#include "engine/physics2d/Body2D.h"
#include "engine/scene/Contacts.h"
#include "engine/scene/Layers.h"

class b2Fixture;
class b2Shape;

namespace engine {

class Collider2D : public ContactReporter {
 public:
  // A trigger neither pushes nor touches anything; only OverlapCircle finds it. The contacts that a
  // switch starts or ends are reported at the next physics step.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);

  void OnEnable() override;
  void OnDisable() override;
  void OnNodeChanged(NodeChange change) override;

 protected:
  explicit Collider2D(Vec2 center) : center_(center) {}

  const Vec2 center_;

 private:
  friend class Body2D;
  friend class World2D;

  virtual const b2Shape& BlankShape() const = 0;
  virtual void FitShape(b2Shape& shape, Vec2 scale) const = 0;
  // The same however the node is turned.
  virtual bool IsRound() const { return false; }

  void Fit(Vec2 scale);
  void RefreshFilter();

  Ref<Body2D> body_;
  b2Fixture* fixture_ = nullptr;
  LayerMask layer_ = 0;
  LayerMask collidesWith_ = 0;
  bool isTrigger_ = false;
};

// Its radius grows with the larger of the node's x and y scales.
class CircleCollider2D final : public Collider2D {
 public:
  explicit CircleCollider2D(float radius, Vec2 center = {}) : Collider2D(center), radius_(radius) {}

 private:
  const b2Shape& BlankShape() const override;
  void FitShape(b2Shape& shape, Vec2 scale) const override;
  bool IsRound() const override { return center_ == Vec2(0); }

  float radius_;
};

// A wall should be thicker than anything that runs into it moves in a few steps.
class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size, Vec2 center = {}) : Collider2D(center), size_(size) {}

 private:
  const b2Shape& BlankShape() const override;
  void FitShape(b2Shape& shape, Vec2 scale) const override;

  Vec2 size_;
};

// Fills `found` with the colliders on those layers, triggers too, that overlap a circle where their
// nodes stand now, and returns how many. Those that do not fit are not seen.
int OverlapCircle(Vec2 center, float radius, LayerMask layers, std::span<Collider2D*> found);

}  // namespace engine
