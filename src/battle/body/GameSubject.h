// The physical body of a unit, put together from the parts that its template asks for. It stands on one
// node with a Body2D and a Collider2D, and steers them in every physics step.
#pragma once

#include <optional>

#include "battle/body/BodyParts.h"

namespace game {

class GameSubject : public AbstractBehaviour {
 public:
  // Makes its parts as soon as it is created.
  bool isInitAwake = false;
  bool isRigidbody2D = false, isCollider2D = false, isRot = false, isMove = false, isTouch = false;
  // Units a second.
  float speedMove = 1;

  std::optional<CS_Rigidbody2D> cs_Rigidbody2D;
  std::optional<CS_Collider2D> cs_Collider2D;
  std::optional<CS_Rot> cs_Rot;
  std::optional<CS_Move> cs_Move;
  Ref<CS_Touch> cs_Touch;

  // Each of the three works once.
  void Init();
  void Dispose();
  // Disposes it and ends its steering.
  void UnInit();

  // Pushes, is pushed and touches.
  void BecomeSolid();
  // Stands still, and others pass through it.
  void BecomeGhost();
  // Neither runs nor turns any further.
  void Halt();
  // Carried by another body, it is none of its own on the field: nothing touches it or finds it.
  void SetCarried(bool isCarried);

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override { Dispose(); }

 private:
  bool isInit = false, isDel = false, isDispose = false;
};

}  // namespace game
