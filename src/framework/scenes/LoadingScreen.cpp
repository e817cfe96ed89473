#include "framework/scenes/LoadingScreen.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Kernova {

void LoadingScreen::OnEnable() {
  Observe(manager->OnBeginSceneLoad);
  Observe(manager->OnEndSceneLoad);
}

// Loads overlap (the start-up scene leaves while the curtain is still rising): the later fade rules.
Task LoadingScreen::FadeTo(float opacity) {
  constexpr float kFadeSeconds = 1;
  image->blocksInput = true;
  const Tween fade = tween::Fade(*image, opacity, kFadeSeconds);
  co_await fade.Finished();
  image->blocksInput = image->opacity > 0 || tween::IsTweening(*image);
}

}  // namespace Kernova
