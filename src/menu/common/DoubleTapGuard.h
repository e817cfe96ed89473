// Swallows the second tap of a double tap where the first has changed what lies under the finger, so
// that it cannot pay for something the player has not seen yet. The rest of the screen stays live.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "framework/services/AbstractService.h"
#include "framework/states/ISceneState.h"

namespace game {

class DoubleTapGuard : public AbstractService<DoubleTapGuard> {
 public:
  // Catches touches, above every layer.
  Ref<Node> shield;

  // Does nothing unless a tap ended in this frame.
  void CoverLastTap();

  void OnCreate() override { shield->SetActive(false); }

 private:
  Tween lifting;
};

// Guards the taps that open and close the layer it stands on.
class GuardedLayer : public AbstractBehaviour, public IOnStateActivate, public IOnStateDeactivate {
 public:
  void OnEnable() override;
  void Do(On<IOnStateActivate>) override { guard->CoverLastTap(); }
  void Do(On<IOnStateDeactivate>) override { guard->CoverLastTap(); }

 private:
  Inject<ISceneState> layer{this};
  Inject<DoubleTapGuard> guard{this};
};

}  // namespace game
