// The curtain that hides a change of scene. It lives with the run, and catches every touch from the
// moment it begins to fall until it is clear, so that no second tap pays or loads again.
#pragma once

#include "engine/ui/Canvas.h"
#include "framework/scenes/SceneManager.h"

namespace Kernova {

class LoadingScreen : public AbstractBehaviour, public IOnBeginSceneLoad, public IOnEndSceneLoad {
 public:
  // The picture that covers the screen, with whatever stands on it.
  Ref<CanvasGroup> image;

  void OnCreate() override { image->blocksInput = image->opacity > 0; }
  void OnEnable() override;
  Task Do(On<IOnBeginSceneLoad>) override { return FadeTo(1); }
  Task Do(On<IOnEndSceneLoad>) override { return FadeTo(0); }

 private:
  Task FadeTo(float opacity);

  Inject<ISceneManager> manager{this};
};

}  // namespace Kernova
