// A window: a component with a layer of its own on or below its node. Opening pushes that layer and
// closing pops it. The WindManager above it registers it by its `typeWind`.
#pragma once

#include "framework/states/SceneStateManager.h"
#include "framework/windows/IUIElemExtension.h"
#include "framework/windows/TypeWind.h"

namespace Kernova {

class AbstractWind : public AbstractBehaviour, public IUIElemExtension {
 public:
  TypeWind typeWind{};

  // An override calls this first.
  void Init() override;
  void UpdateParam(float, int) override {}
  void UpdateParam(int, int) override {}
  void UpdateParam(const std::string&, int) override {}
  void UpdateParam(const Sprite&, int) override {}
  void UpdateParam(const Color&, int) override {}

  // Opening an open window and closing a closed one do nothing.
  void DoOpenWind();
  void DoCloseWind();
  bool IsOpenWind() const { return sceneStateTHIS->IsVisible(); }

 protected:
  // After the layer is pushed, and before it is popped.
  virtual void OnOpenWind() = 0;
  virtual void OnCloseWind() = 0;

  Inject<ISceneStateManager> sceneStateManager{this};
  Ref<SceneState> sceneStateTHIS;
};

// A window without logic.
class WindStd : public AbstractWind {
 protected:
  void OnOpenWind() override {}
  void OnCloseWind() override {}
};

}  // namespace Kernova
