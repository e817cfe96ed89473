// The hands that swing about the middle of their node while their layer runs: from side to side, and
// along a figure of eight. They stand below the hand service.
#pragma once

#include "engine/ui/UiRect.h"
#include "framework/services/AbstractBehaviour.h"
#include "framework/states/ISceneState.h"

namespace Kernova {

// A hint whose whole node is shown or hidden. It starts hidden.
class SwitchedHint : public AbstractBehaviour {
 public:
  bool IsShow() const { return isShow; }
  void SetShown(bool isShown) { node().SetActive(isShow = isShown); }

  void OnStart() override { SetShown(isShow); }

 private:
  bool isShow = false;
};

class SwingHint : public SwitchedHint, public IOnUpdate {
 public:
  // Radians a second.
  float speed = 3;
  Ref<UiRect> RT_hand;

  void OnEnable() override { Observe(sceneState->OnUpdate); }
  void Do(On<IOnUpdate>, float timeDelta) override {
    if (IsShow()) RT_hand->SetAnchoredPosition(PlaceAt(t += timeDelta * speed));
  }

 private:
  virtual Vec2 PlaceAt(float phase) const = 0;

  Inject<ISceneState> sceneState{this};
  float t = 0;
};

class HandHoriz : public SwingHint {
  Vec2 PlaceAt(float phase) const override { return {100 * std::cos(phase), 0}; }
};

class HandInfinity : public SwingHint {
 public:
  float w = 101;
  float h = 76.5f;

 private:
  Vec2 PlaceAt(float phase) const override { return {w * std::cos(phase), h / 2 * std::sin(2 * phase)}; }
};

}  // namespace Kernova
