// A merge cube: held, thrown to slide on ice with a trail behind it, and hopping when a merge has made it.
// Its node is tagged "Cube" and carries its rigid body and collider.
#pragma once

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Ribbons.h"
#include "framework/states/ISceneState.h"
#include "kits/cubes/CubeManager.h"

namespace Kernova {

class Cube : public AbstractCube, public IOnUpdate, public ContactListener {
 public:
  // What stands on this layer ends a slide, and may be merged with or struck.
  static constexpr int kGameElementLayer = 6;

  PhysicsMaterial PhysicMaterial_Ice;
  PhysicsMaterial PhysicMaterial_Std;

  void ShowSize(float dur) override { tween::Scale(node(), kOne, dur).From(Vec3(0.5f)); }
  void InHold(Node& parent) override;
  void GoForward() override;
  void Jump() override;
  void SetLevelCube(int newLevelCube) override;

  void OnCreate() override;
  void Do(On<IOnUpdate>, float) override;
  void OnContactStart(Node& other) override;

 private:
  void Reset() override;
  void SetSliding(bool isSliding);

  Inject<ICubeManager> cubeManager{this};
  Inject<IFigurManager> figurManager{this};
  Inject<ISceneState> sceneState{this};
  Ref<RigidBody> _rigidbody;
  Ref<Collider> _collider;
  Ref<MeshRenderer> _meshRenderer;
  Ref<Trail> _trailRenderer;
  ObserverHandlePtr handle;
};

}  // namespace Kernova
