#include "engine/physics3d/Actor.h"

#include "engine/physics3d/World3D.h"

namespace engine {
namespace {

// A body that stays slower than this for a while comes to rest.
constexpr float kRestingSpeed = 0.1f;
constexpr float kRestingSpin = 0.2f;
constexpr float kSpinDamping = 0.05f;

// Re-parenting moves a scale by a rounding error, which is not worth a new shape.
constexpr float kScaleTolerance = 1e-4f;

}  // namespace

Actor& Actor::FirstOf(Node& node) {
  Actor* first = node.Find<Actor>();
  return first ? *first : node.Add<Actor>();
}

Actor& Actor::Claim(Collider& collider) {
  Actor& first = FirstOf(collider.node());
  Actor& claimed = first.claimant_ ? collider.node().Add<Actor>() : first;
  claimed.claimant_ = collider;
  return claimed;
}

Actor::Actor()
    : serial(TheRuntime().Use<World3D>().NextSerial()),
      world_(TheRuntime().Use<World3D>()),
      present_(world_.actors, *this),
      withBody_(world_.bodies, *this),
      stale_(world_.stale, *this) {
  object_.setUserPointer(this);
  object_.setSleepingThresholds(kRestingSpeed, kRestingSpin);
  object_.setDamping(0, kSpinDamping);
}

bool Actor::CanTouch(const Actor& other) const {
  if (!collider_ || !other.collider_ || RidesOn(other) || other.RidesOn(*this)) return false;
  const bool isAnyTrigger = IsTrigger() || other.IsTrigger();
  const bool isAnyMoving = isAnyTrigger ? body_ || other.body_ : IsDynamic() || other.IsDynamic();
  return isAnyMoving &&
         (TheRuntime().layers().CollidersOf(node().Layer()) & MaskOfLayer(other.node().Layer()));
}

void Actor::SetCollider(Collider* collider) {
  Invalidate();
  if (!collider) world_.EndTouches(*this);
  collider_ = collider;
  RefreshSeats();
  world_.events.Deliver();
}

void Actor::SetBody(RigidBody* body) {
  Invalidate();
  body_ = body;
  RefreshSeats();
}

void Actor::RefreshSeats() {
  present_.SetTaken(collider_ || body_);
  withBody_.SetTaken(body_);
  MarkStale();
}

void Actor::Invalidate() {
  if (object_.isInWorld()) world_.Leave(*this);
  shape_.reset();
  MarkStale();
}

void Actor::FollowNode() {
  const Pose& pose = node().WorldPose();
  if (Distance(pose.scale, scale_) > kScaleTolerance) Invalidate();
  if (!shape_) Rebuild();
  object_.setCenterOfMassTransform(ToSpace(pose.position, pose.rotation));
}

// A kinematic body is a static one to the simulation, which would otherwise read a velocity into
// every jump of its node and fling what it lands on.
void Actor::Rebuild() {
  scale_ = node().Scale();
  shape_ = collider_ ? collider_->MakeShape(scale_, IsDynamic()) : Shape::OfNothing();
  object_.setCollisionShape(&shape_->Whole());
  object_.setCollisionFlags(IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
  const float mass = IsDynamic() ? body_->mass_ : 0;
  object_.setMassProps(mass, shape_->Inertia(mass));
  object_.setAngularFactor(body_ && body_->isRotationLocked_ ? 0 : 1);
  // A body that would cross its own core in one step is swept, so that it cannot pass through a wall.
  const float core = IsTrigger() ? 0 : shape_->CoreRadius();
  object_.setCcdSweptSphereRadius(core);
  object_.setCcdMotionThreshold(2 * core);
}

void Actor::PrepareStep() {
  FollowNode();
  stale_.Leave();
  if (!object_.isInWorld()) world_.Enter(*this);
  object_.setLinearVelocity(ToSpace(body_ ? body_->velocity_ : kZero));
  object_.setAngularVelocity(ToSpace(body_ ? body_->angularVelocity_ : kZero));
  object_.setGravity(ToSpace(body_ && body_->hasGravity_ ? kGravity : kZero));
  object_.activate(true);
}

void Actor::FinishStep() {
  if (!IsDynamic()) return;
  body_->velocity_ = FromSpace(object_.getLinearVelocity());
  body_->angularVelocity_ = FromSpace(object_.getAngularVelocity());
  if (object_.isActive()) MoveNode();
}

void Actor::MoveNode() {
  stale_.Leave();
  isMovingNode_ = true;
  const btTransform& place = object_.getWorldTransform();
  node().SetPosition(FromSpace(place.getOrigin())).SetRotation(FromSpace(place.getRotation()));
  node().WorldPose();  // the node tells of its next change only once it has been read
  isMovingNode_ = false;
}

void Actor::Wake() {
  if (IsDynamic()) object_.activate();
}

void Actor::OnNodeChanged(NodeChange change) {
  if (change == NodeChange::Pose && !isMovingNode_) MarkStale();
  if (change == NodeChange::Layer || change == NodeChange::Parent) Invalidate();
}

}  // namespace engine
