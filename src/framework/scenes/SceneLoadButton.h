// Buttons that load a scene, by name or by build index. Each stands on the node of its Button.
#pragma once

#include "engine/ui/widgets/Button.h"
#include "framework/scenes/SceneManager.h"

namespace Kernova {

class SceneLoadButton : public Component {
 public:
  std::string SceneName;

  void OnCreate() override {
    node().Get<Button>().onClick.Add(*this, [this] { sceneManager->LoadSceneAsync(SceneName); });
  }

 private:
  Inject<ISceneManager> sceneManager{this};
};

class SceneLoadButton_int : public Component {
 public:
  int n_SceneName = 0;

  void OnCreate() override {
    node().Get<Button>().onClick.Add(*this, [this] { sceneManager->LoadSceneAsync(n_SceneName); });
  }

 private:
  Inject<ISceneManager> sceneManager{this};
};

}  // namespace Kernova
