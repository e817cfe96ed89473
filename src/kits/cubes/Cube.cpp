/*
 * Moves one cube between being held, sliding and hopping by switching its body's kinematic state
 * and its collider's material. A throw starts a watch on every update, which ends with a report to
 * the manager once the body is at rest. Contact with a game element ends the slide and leaves the
 * outcome to the manager.
 */
#include "kits/cubes/Cube.h"

#include "framework/utilities/Matt.h"
#include "framework/utilities/Rand.h"

namespace Kernova {
namespace {

constexpr float SPEED_GoForward = 15;
constexpr float SPEED_GoJump = 7;
constexpr float kMostTumble = 5;

}  // namespace

void Cube::OnCreate() {
  _rigidbody = node().Get<RigidBody>();
  _collider = node().Get<Collider>();
  _meshRenderer = node().GetBelow<MeshRenderer>();
  _trailRenderer = node().GetBelow<Trail>();
  _trailRenderer->SetEnabled(false);
  _collider->AddListener(*this);
}

void Cube::InHold(Node& parent) {
  _rigidbody->SetKinematic(true);
  node().SetParent(parent);
  node().SetLocalPosition(kZero).SetLocalRotation({});
  isCubePlay = false;
}

void Cube::GoForward() {
  node().SetParent(node().SceneRoot());
  SetSliding(true);
  // Undoes the kinematic state from InHold before the body is given its speed.
  _rigidbody->SetKinematic(false);
  _rigidbody->SetVelocity(node().Forward() * SPEED_GoForward);
  isCubePlay = true;
  Observe(handle, sceneState->OnUpdate);
}

void Cube::Jump() {
  Vec3 target = figurManager->FindByFigur(GetPos(), levelCube);
  // The zero vector counts as no figure found, and the cube then looks for a partner to merge
  // with.
  if (Coincide(target, kZero)) target = cubeManager->FindByFriendCube(*this);
  _rigidbody->AddVelocity(Normalized(Matt::Vector3_Y(target - GetPos(), 0)) + kUp * SPEED_GoJump);
  _rigidbody->SetAngularVelocity(Rand::Vector3Cube(kMostTumble));
}

void Cube::SetLevelCube(int newLevelCube) {
  // The exchange stores the new level and yields the old, so an unchanged level leaves the
  // material alone.
  if (std::exchange(levelCube, newLevelCube) == newLevelCube) return;
  _meshRenderer->SetMaterial(At(cubeManager->cubeConfig().LevelMaterialS, newLevelCube));
}

void Cube::Do(On<IOnUpdate>, float) {
  if (!Coincide(_rigidbody->Velocity(), kZero)) return;
  cubeManager->CubeStop(*this);
  Unobserve(handle);
}

void Cube::OnContactStart(Node& other) {
  if (other.Layer() != kGameElementLayer) return;
  SetSliding(false);
  // Comes last, because the manager may take this very cube out of play during the call.
  cubeManager->CubeToGameElement(*this, other);
}

void Cube::Reset() {
  _rigidbody->SetKinematic(false);
  _rigidbody->SetVelocity(kZero);
  _rigidbody->SetAngularVelocity(kZero);
  node().SetPosition(kZero).SetRotation({});
  SetSliding(false);
}

void Cube::SetSliding(bool isSliding) {
  _collider->material = isSliding ? PhysicMaterial_Ice : PhysicMaterial_Std;
  _trailRenderer->SetEnabled(isSliding);
}

}  // namespace Kernova
