// The base of the hint services that point at places. Each has an overlay layer with a canvas below its
// node, whose pictures are anchored at the bottom left, and plays one motion at a time.
#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/overlays/AbstractOverlay.h"

namespace game {

template <class T>
class PointingHint : public AbstractOverlay<T> {
 protected:
  Vec2 PixelToCanvas(Vec2 posPixel) const {
    return posPixel / this->node().template GetBelow<Canvas>().ScaleFactor();
  }
  Vec2 MirToCanvas(const Vec3& posMir) const { return PixelToCanvas(Camera::Main().WorldToScreen(posMir)); }

  // Ends the one before.
  Sequence NewMotion() {
    mySequence.Kill();
    return mySequence = Sequence(*this);
  }
  void EndMotionAndHide() {
    mySequence.Kill();
    this->HideOverlay();
  }

 private:
  Sequence mySequence;
};

}  // namespace game
