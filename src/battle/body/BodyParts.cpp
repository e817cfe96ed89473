/*
 * Steers one physics body through small parts that share the subject's node. MoveToTarget and
 * StopMove only record what is wanted, and PhysicsStep turns that into velocity. Turning runs
 * apart from this, as a tween on the node, while touches are gathered from contact events.
 */
#include "battle/body/BodyParts.h"

#include "battle/body/GameSubject.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/Matt.h"

namespace game {
namespace {

constexpr float kSmallestTurn = 1;

// A speed that only ever shrinks ends up among the denormal floats, which are slow to compute with.
template <class T>
T Coast(T speed) {
  // A speed of 1 falls below the standstill limit after about 62 steps, and the next step makes it
  // exactly zero.
  constexpr float kKeptEachStep = 0.8f;
  constexpr float kStandstill = 1e-6f;
  return glm::length(speed) < kStandstill ? T(0) : speed * kKeptEachStep;
}

}  // namespace

CS_Rigidbody2D::CS_Rigidbody2D(GameSubject& gameSubject1)
    : ComponentSubject(gameSubject1), myRigidbody2D(gameSubject1.node().Get<Body2D>()) {}

void CS_Rigidbody2D::Set_Rigidbody2D_Kinematic() {
  myRigidbody2D->SetVelocity({0, 0});
  myRigidbody2D->SetMotion(Motion::Kinematic);
}

CS_Collider2D::CS_Collider2D(GameSubject& gameSubject1)
    : ComponentSubject(gameSubject1), myCollider2D(gameSubject1.node().Get<Collider2D>()) {}

void CS_Rot::LookToTarget(Vec2 pos2Look, float dur) {
  Node& node = gameSubject.node();
  const float angle = Matt::Get_cornerFromVektor_right0(pos2Look - Vec2(node.Position()));
  // Less than about a degree of change leaves the running turn alone, so calling this often does
  // not restart the tween each time.
  if (lastCorner && Matt::Identical_float(*lastCorner, angle, kSmallestTurn)) return;
  Stop_LookToTarget();
  // Has to follow the stop, which clears the remembered angle.
  lastCorner = angle;
  // The angle counts from +x but the node faces along +y: a target straight to the right has angle
  // 0 and needs a rotation of -90.
  tween::LocalRotate(node, {0, 0, angle - 90}, dur);
}

void CS_Rot::Stop_LookToTarget() { tween::Kill(gameSubject.node()); lastCorner.reset(); }

void CS_Move::MoveToTarget(Vec2 pos2) {
  isMove = true;
  targetPos2 = pos2;
}

void CS_Move::PhysicsStep() {
  Body2D& body = *gameSubject.cs_Rigidbody2D.value().myRigidbody2D;
  if (!isMove) {
    body.SetVelocity(Coast(body.Velocity()));
    body.SetAngularVelocity(Coast(body.AngularVelocity()));
  } else if (gameSubject.speedMove != 0) {
    // The speed is the same at any distance and nothing here notices arrival, so the caller has to
    // call StopMove. With a speedMove of 0 the body keeps the velocity it has.
    body.SetVelocity(Normalized(targetPos2 - body.Position()) * gameSubject.speedMove);
  }
}

void ComponentSubjectScene::Init(GameSubject& gameSubject1) { gameSubject = gameSubject1; }

void CS_Touch::Init(GameSubject& gameSubject1) {
  ComponentSubjectScene::Init(gameSubject1);
  node().Get<Collider2D>().AddListener(*this);
}

void CS_Touch::OnContactStart(Node& other) {
  // A node is listed once, however often its contact starts.
  if (!IS_touch(other)) listGOB_Touch.push_back(&other);
}

}  // namespace game
