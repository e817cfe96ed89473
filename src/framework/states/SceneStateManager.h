// A scene's stack of layers, and its frame loop: each step is handed to the layers from the top down,
// until one pauses those beneath it. The stack is edited at once; who is topmost and the drawing order
// are settled when the next walk begins.
#pragma once

#include <vector>

#include "framework/states/SceneState.h"

namespace Kernova {

class ISceneStateManager {
 public:
  // The top layer as of the last walk, or null.
  virtual ISceneState* CurrentState() const = 0;
  virtual void Push(ISceneState& state) = 0;
  // At index n, 0 being the bottom.
  virtual void Push(ISceneState& state, int n) = 0;
  virtual void Pop(ISceneState& state) = 0;
  // Swaps places with the top layer.
  virtual void GoTop(ISceneState& state) = 0;

 protected:
  ~ISceneStateManager() = default;
};

class SceneStateManager : public AbstractService<ISceneStateManager>, public ISceneStateManager {
 public:
  // Bottom first.
  std::vector<Ref<SceneState>> InitialStates;

  ISceneState* CurrentState() const override { return currentState.Get(); }
  void Push(ISceneState& state) override;
  void Push(ISceneState& state, int n) override;
  void Pop(ISceneState& state) override;
  void GoTop(ISceneState& state) override;

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  static constexpr float maxRare = 0.1f;

  void PrepareWalk();
  void SettleTopmost();
  void SettleSortingOrders();
  void ServeOrPause(float timeDelta);
  template <class Step, class... Args>
  void ServeRunningLayers(ObserverList<Step> ISceneState::*step, Args... args);

  Ref<ISceneState> currentState;
  std::vector<Ref<ISceneState>> states;
  std::vector<Ref<ISceneState>> statesCache;
  bool statesListChanged = false;
  float nowRare = 0;
};

}  // namespace Kernova
