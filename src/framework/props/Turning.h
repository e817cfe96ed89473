// Components that keep turning their node while their layer runs.
#pragma once

#include "framework/services/AbstractBehaviour.h"
#include "framework/states/ISceneState.h"

namespace Kernova {

// Whose axes a turn is about.
enum class Space { Self, World };

void TurnBy(Node& node, const Vec3& degrees, Space space);

class LookToCamera : public AbstractBehaviour, public IOnLateUpdate {
 public:
  // Turns its back to the camera instead.
  bool isInverst = false;

  void OnCreate() override;
  void OnEnable() override { Observe(sceneState->OnLateUpdate); }
  void Do(On<IOnLateUpdate>, float) override;

 private:
  Inject<ISceneState> sceneState{this};
  Ref<Node> TRF_mainCamera;
};

class DvigRot : public AbstractBehaviour, public IOnUpdate {
 public:
  // Degrees an unscaled second.
  Vec3 plusRot;
  Space space = Space::Self;

  void OnEnable() override { Observe(sceneState->OnUpdate); }
  void Do(On<IOnUpdate>, float) override;

 private:
  Inject<ISceneState> sceneState{this};
};

}  // namespace Kernova
