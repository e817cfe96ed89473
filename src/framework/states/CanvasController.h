// Makes a canvas follow its layer: shown and catching touches while the layer is on the stack, and
// drawn in the layer's order. An ICanvasAnimator on or above its node animates the showing and hiding.
#pragma once

#include "engine/ui/Canvas.h"
#include "framework/states/SceneState.h"

namespace Kernova {

class ICanvasAnimator {
 public:
  virtual void AnimateAppear(Canvas& canvas, CanvasGroup& canvasGroup) = 0;
  virtual void AnimateDisappear(Canvas& canvas, CanvasGroup& canvasGroup) = 0;

 protected:
  ~ICanvasAnimator() = default;
};

// Serves the canvases on and below its node.
class FadeCanvasAnimator : public AbstractService<ICanvasAnimator>, public ICanvasAnimator {
 public:
  float AppearDuration = 1;
  float DisappearDuration = 1;

  void AnimateAppear(Canvas& canvas, CanvasGroup& canvasGroup) override;
  void AnimateDisappear(Canvas& canvas, CanvasGroup& canvasGroup) override;

 private:
  Node& BindingScope() override { return node(); }
};

class CanvasController : public AbstractBehaviour,
                         public IOnStateActivate,
                         public IOnStateDeactivate,
                         public IOnStateBecomeTopmost,
                         public IOnStateResignTopmost,
                         public IOnStateSortingOrderChanged {
 public:
  CanvasController(engine::Canvas& canvas, engine::CanvasGroup& group) : Canvas(canvas), CanvasGroup(group) {}

  Ref<engine::Canvas> Canvas;
  Ref<engine::CanvasGroup> CanvasGroup;
  // A camera that only serves to view the canvas while it is being made; the game drops it.
  Ref<Camera> EditorCamera;
  // Disables that camera instead of destroying it.
  bool isURP = false;

  void OnCreate() override;
  void OnEnable() override;
  void Do(On<IOnStateActivate>) override;
  void Do(On<IOnStateDeactivate>) override;
  void Do(On<IOnStateBecomeTopmost>) override { CanvasGroup->interactable = true; }
  void Do(On<IOnStateResignTopmost>) override {}
  void Do(On<IOnStateSortingOrderChanged>, int order) override { Canvas->sortingOrder = order; }

 private:
  void DropEditorCamera();

  Inject<ISceneState> state{this};
  InjectOptional<ICanvasAnimator> animator{this};
};

}  // namespace Kernova
