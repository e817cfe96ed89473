/*
 * Gives the node's body one Box2D fixture while the collider is enabled. The fixture starts from a
 * blank shape of the right kind, and Fit later writes the scaled measures into it. A change of
 * layer or trigger goes through RefreshFilter, which sets the two masks that World2D reads to
 * filter contacts and answer queries.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/World2D.h"

namespace engine {
namespace {

// What a node of scale 0 still measures: the simulation cannot take a shape without an area.
constexpr float kSmallestExtent = 1e-3f;

}  // namespace

void Collider2D::SetTrigger(bool isTrigger) {
  if (std::exchange(isTrigger_, isTrigger) != isTrigger) RefreshFilter();
}

void Collider2D::OnEnable() {
  body_ = node().Find<Body2D>();
  if (!body_) body_ = node().Add<Body2D>(Motion::Static);
  b2FixtureDef definition;
  // Box2D clones the shape, so Fit alters this fixture's own copy and never the blank one that the
  // colliders of a kind share.
  definition.shape = &BlankShape();
  definition.friction = 0;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  fixture_ = body_->body_->CreateFixture(&definition);
  body_->colliders_.push_back(this);
  RefreshFilter();
}

void Collider2D::OnDisable() {
  DropPendingStarts();
  // Destroying a touching fixture ends its contacts. World2D posts those ends while fixture_ is
  // already null, and Deliver hands them out last.
  b2Fixture* fixture = std::exchange(fixture_, nullptr);
  if (!body_) return;
  std::erase(body_->colliders_, this);
  body_->body_->DestroyFixture(fixture);
  body_->Reshape();
  body_->world_.events.Deliver();
}

void Collider2D::OnNodeChanged(NodeChange change) {
  if (change == NodeChange::Layer) RefreshFilter();
}

void Collider2D::Fit(Vec2 scale) { FitShape(*fixture_->GetShape(), scale); }

// A trigger is filtered out, not made a sensor: a sensor's contacts cost time, and outlive a switch
// without a start or an end.
void Collider2D::RefreshFilter() {
  if (!fixture_ || !body_) return;
  layer_ = MaskOfLayer(node().Layer());
  collidesWith_ = isTrigger_ ? 0 : TheRuntime().layers().CollidersOf(node().Layer());
  fixture_->Refilter();
  body_->Reshape();
}

const b2Shape& CircleCollider2D::BlankShape() const {
  static const b2CircleShape point;
  return point;
}

void CircleCollider2D::FitShape(b2Shape& shape, Vec2 scale) const {
  auto& circle = static_cast<b2CircleShape&>(shape);
  circle.m_p = ToPlane(center_ * scale);
  // Radius 0.5 at scale (2, -3) gives 1.5: a mirrored axis counts by its size.
  circle.m_radius = std::max(radius_ * std::max(std::abs(scale.x), std::abs(scale.y)), kSmallestExtent);
}

const b2Shape& BoxCollider2D::BlankShape() const {
  static const b2PolygonShape square = [] {
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    return box;
  }();
  return square;
}

void BoxCollider2D::FitShape(b2Shape& shape, Vec2 scale) const {
  // Size (2, 1) at scale (-3, 1) gives half extents (3, 0.5). The centre keeps the sign, so a
  // mirrored node mirrors the offset.
  const Vec2 extents = glm::max(glm::abs(size_ * scale) / 2.f, kSmallestExtent);
  static_cast<b2PolygonShape&>(shape).SetAsBox(extents.x, extents.y, ToPlane(center_ * scale), 0);
}

int OverlapCircle(Vec2 center, float radius, LayerMask layers, std::span<Collider2D*> found) {
  return TheRuntime().Use<World2D>().Overlap(center, radius, layers, found);
}

}  // namespace engine
