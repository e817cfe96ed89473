// Buttons that push a given layer, and pop their own. Each stands on the node of its Button.
#pragma once

#include "engine/ui/widgets/Button.h"
#include "framework/states/SceneStateManager.h"

namespace Kernova {

class PushStateButton : public Component {
 public:
  Ref<SceneState> State;

  void OnCreate() override {
    node().Get<Button>().onClick.Add(*this, [this] { manager->Push(*State); });
  }

 private:
  Inject<ISceneStateManager> manager{this};
};

class PopCurrentStateButton : public Component {
 public:
  void OnCreate() override {
    node().Get<Button>().onClick.Add(*this, [this] { manager->Pop(*state); });
  }

 private:
  Inject<ISceneStateManager> manager{this};
  Inject<ISceneState> state{this};
};

}  // namespace Kernova
