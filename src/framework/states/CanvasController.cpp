/*
 * Drives a canvas group from the notices of its layer. OnCreate puts the group in the hidden state
 * that a layer not yet pushed has, OnEnable subscribes, and the Do overloads then switch input and
 * opacity together. An injected animator takes over the opacity; without one it jumps to its end
 * value.
 */
#include "framework/states/CanvasController.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"

namespace Kernova {

void FadeCanvasAnimator::AnimateAppear(Canvas&, CanvasGroup& canvasGroup) {
  tween::Fade(canvasGroup, 1, AppearDuration);
}

void FadeCanvasAnimator::AnimateDisappear(Canvas&, CanvasGroup& canvasGroup) {
  tween::Fade(canvasGroup, 0, DisappearDuration);
}

void CanvasController::OnCreate() {
  CanvasGroup->blocksInput = false;
  CanvasGroup->opacity = 0;
  if (EditorCamera) DropEditorCamera();
}

void CanvasController::DropEditorCamera() {
  using Mode = engine::Canvas::Mode;
  // Only a canvas drawn through this very camera falls back to overlay; one given another camera
  // keeps its mode.
  if (Canvas->mode == Mode::ThroughCamera && Canvas->camera == EditorCamera) Canvas->mode = Mode::Overlay;
  isURP ? EditorCamera->SetEnabled(false) : EditorCamera->Destroy();
}

void CanvasController::OnEnable() {
  Observe(state->OnBecomeTopmost);
  Observe(state->OnResignTopmost);
  Observe(state->OnActivate);
  Observe(state->OnDeactivate);
  Observe(state->OnSortingOrderChanged);
}

void CanvasController::Do(On<IOnStateActivate>) {
  CanvasGroup->blocksInput = true;
  if (animator) {
    animator->AnimateAppear(*Canvas, *CanvasGroup);
  } else {
    CanvasGroup->opacity = 1;
  }
}

void CanvasController::Do(On<IOnStateDeactivate>) {
  // Input is released before the fade, so a canvas still fading out no longer catches touches.
  CanvasGroup->blocksInput = false;
  if (animator) {
    animator->AnimateDisappear(*Canvas, *CanvasGroup);
  } else {
    CanvasGroup->opacity = 0;
  }
}

}  // namespace Kernova
