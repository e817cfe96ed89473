// The parts of a GameSubject, which owns them: its rigid body, its collider, turning, running and
// touching. All of them work on the subject's own node.
#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "framework/services/AbstractBehaviour.h"

namespace game {

class GameSubject;

class ComponentSubject {
 public:
  explicit ComponentSubject(GameSubject& gameSubject1) : gameSubject(gameSubject1) {}
  virtual ~ComponentSubject() = default;

  virtual void Dispose() {}

 protected:
  GameSubject& gameSubject;
};

class CS_Rigidbody2D final : public ComponentSubject {
 public:
  explicit CS_Rigidbody2D(GameSubject& gameSubject1);

  Ref<Body2D> myRigidbody2D;

  void Set_Rigidbody2D_Dynamic() { myRigidbody2D->SetMotion(Motion::Dynamic); }
  // It also stops.
  void Set_Rigidbody2D_Kinematic();
};

class CS_Collider2D final : public ComponentSubject {
 public:
  explicit CS_Collider2D(GameSubject& gameSubject1);

  Ref<Collider2D> myCollider2D;

  void Set_BodyPhysical_YES() { myCollider2D->SetTrigger(false); }
  void Set_BodyPhysical_NO() { myCollider2D->SetTrigger(true); }
};

// A new turn, and stopping, kill every tween of the node, whoever started it.
class CS_Rot final : public ComponentSubject {
 public:
  using ComponentSubject::ComponentSubject;

  // Turns the node's +y to the point.
  void LookToTarget(Vec2 pos2Look, float dur);
  void Stop_LookToTarget();
  void Dispose() override { Stop_LookToTarget(); }

 private:
  // None once a turn was stopped: whatever moves the node next may leave it facing anywhere.
  std::optional<float> lastCorner;
};

// Needs the rigid body part.
class CS_Move final : public ComponentSubject {
 public:
  using ComponentSubject::ComponentSubject;

  void MoveToTarget(Vec2 pos2);
  // It coasts to a halt.
  void StopMove() { isMove = false; }
  void PhysicsStep();

 private:
  bool isMove = false;
  Vec2 targetPos2{};
};

class ComponentSubjectScene : public AbstractBehaviour {
 public:
  virtual void Init(GameSubject& gameSubject1);
  virtual void Dispose() {}

 protected:
  Ref<GameSubject> gameSubject;
};

class CS_Touch final : public ComponentSubjectScene, public ContactListener {
 public:
  void Init(GameSubject& gameSubject1) override;
  bool IS_touch(const Node& gob) const { return std::ranges::count(listGOB_Touch, &gob) > 0; }

  void OnContactStart(Node& other) override;
  void OnContactEnd(Node& other) override { std::erase(listGOB_Touch, &other); }

 private:
  // A contact ends before either node goes.
  std::vector<const Node*> listGOB_Touch;
};

}  // namespace game
