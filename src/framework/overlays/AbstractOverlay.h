// The base of the services that show things over the scene: flying effects, markers, notices and hands.
// Each has a layer of its own, on or below its node, which is on the stack only while it shows something.
#pragma once

#include <utility>

#include "framework/states/SceneStateManager.h"

namespace Kernova {

template <class T>
class AbstractOverlay : public AbstractService<T> {
 public:
  // An override calls this first.
  void OnCreate() override { overlayState = this->node().template GetBelow<SceneState>(); }

 protected:
  bool IsOverlayOn() const { return isOnSceneState; }

  void ShowOverlay() {
    if (!std::exchange(isOnSceneState, true)) sceneStateManager->Push(*overlayState);
  }

  void ShowOverlayOnTop() {
    if (isOnSceneState && !overlayState->IsTopmost()) sceneStateManager->GoTop(*overlayState);
    ShowOverlay();
  }

  void HideOverlay() {
    if (std::exchange(isOnSceneState, false)) sceneStateManager->Pop(*overlayState);
  }

 private:
  Inject<ISceneStateManager> sceneStateManager{this};
  Ref<SceneState> overlayState;
  bool isOnSceneState = false;
};

}  // namespace Kernova
