/*
 * Keeps a node and its Box2D body in step, in both directions. A changed pose, shape or type marks
 * the body stale, and FollowNode clears the mark and copies the node's pose to the body. TurnNode
 * and MoveNode carry the simulation's results back to the node. The world's moving set holds
 * running bodies that are dynamic or have a velocity, and a disabled body leaves both sets.
 */
#include "engine/physics2d/Body2D.h"

#include "engine/physics2d/World2D.h"

namespace engine {
namespace {

b2BodyType TypeOf(Motion motion) {
  return motion == Motion::Dynamic     ? b2_dynamicBody
         : motion == Motion::Kinematic ? b2_kinematicBody
                                       : b2_staticBody;
}

b2Body* MakeBody(b2World& world, Motion motion) {
  b2BodyDef definition;
  definition.type = TypeOf(motion);
  // Contacts cannot spin the body, so a turn comes only from SetAngularVelocity.
  definition.fixedRotation = true;
  definition.enabled = false;
  return world.CreateBody(&definition);
}

float AngleInPlane(const Node& node) {
  const Vec3 right = node.Right();
  return std::atan2(right.y, right.x);
}

}  // namespace

Body2D::Body2D(Motion motion)
    : world_(TheRuntime().Use<World2D>()),
      body_(MakeBody(world_.Simulation(), motion)),
      motion_(motion),
      moving_(world_.moving, *this),
      stale_(world_.stale, *this) {
  ApplyMass();
}

Body2D::~Body2D() { world_.Destroy(body_); }

void Body2D::SetMotion(Motion motion) {
  if (std::exchange(motion_, motion) == motion) return;
  body_->SetType(TypeOf(motion));
  Reshape();
  RefreshMoving();
}

void Body2D::SetMass(float mass) {
  // Written as a negation so that NaN is refused too.
  if (!(mass > 0)) throw OutOfRangeError("a mass must be positive");
  mass_ = mass;
  ApplyMass();
}

Vec2 Body2D::Velocity() const { return FromPlane(body_->GetLinearVelocity()); }

void Body2D::SetVelocity(Vec2 velocity) {
  body_->SetLinearVelocity(ToPlane(velocity));
  // A dynamic body counts as moving at any speed, so its velocity changes nothing here.
  if (motion_ == Motion::Kinematic) RefreshMoving();
}

float Body2D::AngularVelocity() const { return body_->GetAngularVelocity() * kRadToDeg; }

void Body2D::SetAngularVelocity(float degrees) {
  body_->SetAngularVelocity(degrees * kDegToRad);
  if (motion_ == Motion::Kinematic) RefreshMoving();
}

void Body2D::OnCreate() {
  if (node().Find<Body2D>() != this)
    throw InvalidOperationError("a node has one body, added before its colliders");
}

void Body2D::OnEnable() {
  body_->SetEnabled(true);
  // Pose changes are ignored while the body is not running, so it has to catch up with the node
  // now.
  Reshape();
  RefreshMoving();
}

void Body2D::OnDisable() {
  body_->SetEnabled(false);
  stale_.Leave();
  moving_.Leave();
  world_.events.Deliver();
}

void Body2D::OnNodeChanged(NodeChange change) {
  // The flag keeps the position that MoveNode writes from marking the body stale again.
  if (change == NodeChange::Pose && !isMovingNode_ && IsRunning()) stale_.Take();
}

void Body2D::ApplyMass() {
  // Box2D ignores this unless the body is dynamic; mass_ keeps the value until SetMotion makes it
  // so.
  const b2MassData data{mass_, b2Vec2_zero, 0};
  body_->SetMassData(&data);
}

void Body2D::RefreshMoving() {
  moving_.SetTaken(IsRunning() &&
                   (motion_ == Motion::Dynamic || Velocity() != Vec2(0) || AngularVelocity() != 0));
}

// The simulation forgets the mass whenever a body's type or shapes change.
void Body2D::Reshape() {
  ApplyMass();
  isReshaped_ = true;
  stale_.SetTaken(IsRunning());
}

// Fighters turn all the time, which changes nothing for a circle around the node.
void Body2D::FollowNode() {
  stale_.Leave();
  const Pose& pose = node().WorldPose();
  const bool hasMoved = std::exchange(position_, Vec2(pose.position)) != Vec2(pose.position);
  const bool isResized = std::exchange(scale_, Vec2(pose.scale)) != Vec2(pose.scale);
  // The exchange stands first so that the flag is cleared even when a resize alone calls for
  // fitting.
  const bool needsFitting = std::exchange(isReshaped_, false) || isResized;
  const bool isRound = std::ranges::all_of(colliders_, &Collider2D::IsRound);
  if (needsFitting) {
    for (Collider2D* collider : colliders_) collider->Fit(scale_);
  }
  // No angle is remembered to compare with, so a body with a shape that is not round is placed
  // every time. SetTransform sets position and angle together, and a round body keeps angle 0.
  if (hasMoved || needsFitting || !isRound)
    body_->SetTransform(ToPlane(position_), isRound ? 0 : AngleInPlane(node()));
}

void Body2D::TurnNode() {
  const float turn = AngularVelocity() * kPhysicsStep;
  // Multiplying from the left turns about the fixed z axis, not the node's own, which may be
  // tilted.
  if (turn != 0) node().SetRotation(AngleAxis(turn, kForward) * node().Rotation());
}

void Body2D::MoveNode() {
  stale_.Leave();
  isMovingNode_ = true;
  const Vec2 simulated = FromPlane(body_->GetPosition());
  // A body at rest writes nothing, which spares the node a pose change.
  if (simulated != Position()) SetPosition(simulated);
  // Remembered so that the next FollowNode does not mistake the simulation's move for one made on
  // the node.
  position_ = Position();
  isMovingNode_ = false;
}

}  // namespace engine
