// A canvas is the root rectangle of a piece of UI. It covers the screen whatever stands above its
// node, another canvas too, and scales its units so that 375 x 812 of them always fit: the world
// position of a node below it is that node's place on the screen, in pixels from the bottom left.
#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

class Camera;

class Canvas final : public UiRect {
 public:
  static constexpr Vec2 kDesignSize{375, 812};

  // The game draws both alike, over the world; the camera is only a way to view a canvas alone.
  enum class Mode { Overlay, ThroughCamera };

  explicit Canvas(int order = 0);

  // Higher is drawn later and touched first; of two equal ones, the one enabled later.
  int sortingOrder;
  Mode mode = Mode::Overlay;
  Ref<Camera> camera;

  // Pixels per canvas unit.
  float ScaleFactor() const { return scaleFactor_; }

  // Early, so that every creation hook finds the nodes below in their places.
  void InstallBindings() override { CoverScreen(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;

  void CoverScreen();

  float scaleFactor_;
};

// Fades and switches everything at and below its node, up to the next canvas.
class CanvasGroup : public UiElement {
 public:
  // At 0 nothing is drawn, but touches are still caught.
  float opacity = 1;
  // Otherwise touches pass through.
  bool blocksInput = true;
  // Otherwise controls still catch touches but do not answer them.
  bool interactable = true;

  void Influence(Surroundings& surroundings) const override;
};

}  // namespace engine
