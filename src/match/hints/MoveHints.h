// Hints that show the player where to drag, for a scene's own scripted guidance. Each is a service with
// an overlay layer of its own, independent of the framework's hands and of the others.
#pragma once

#include "engine/ui/widgets/Image.h"
#include "match/hints/PointingHint.h"

namespace game {

// A hand that wavers between two choices.
class ChoiceUIManager : public PointingHint<ChoiceUIManager> {
 public:
  Ref<UiRect> ui_hand;
  Ref<Image> image1, image2;
  float dur = 0.5f;

  void ShowMove(const Vec3& posMir1, const Vec3& posMir2, const Sprite& sprite1, const Sprite& sprite2);
  // One stroke without the pictures, after which it hides.
  void OneMove(const Vec3& posMir1, const Vec3& posMir2, float durThis);
  void HideMove() { EndMotionAndHide(); }
};

// A hand that draws the same stroke again and again.
class MoveTargetUIManager : public PointingHint<MoveTargetUIManager> {
 public:
  Ref<UiRect> ui_hand;
  float dur = 0.5f;

  void ShowMove(const Vec3& posMir1, const Vec3& posMir2);
  void HideMove() { EndMotionAndHide(); }
};

// A hand that runs a figure eight.
class Move8UIManager : public AbstractOverlay<Move8UIManager> {
 public:
  Ref<UiRect> RT_hand;
  float speed = 2.5f, w = 225, h = 170;

  void ShowMove() { ShowOverlay(); }
  void HideMove() { HideOverlay(); }

  void OnFrame() override;

 private:
  float t = 0;
};

// Shows a motion that its template plays, from the start of the scene.
class MoveUIManager : public AbstractOverlay<MoveUIManager> {
 public:
  void ShowMove() { ShowOverlay(); }
  void HideMove() { HideOverlay(); }

  void OnStart() override { ShowMove(); }
};

}  // namespace game
