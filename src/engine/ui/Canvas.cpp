/*
 * Scales a canvas by the smaller screen ratio, so the design area fits on both axes, and poses its
 * node to cover the screen whatever its parent's transform.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

float FittingScale() {
  const Vec2 ratio = ScreenSize() / Canvas::kDesignSize;
  return std::min(ratio.x, ratio.y);
}

}  // namespace

Canvas::Canvas(int order)
    : UiRect(ScreenSize() / FittingScale()), sortingOrder(order), scaleFactor_(FittingScale()) {}

void Canvas::OnEnable() {
  CoverScreen();
  TheUi().Enlist(*this);
  UiRect::OnEnable();
}

void Canvas::OnDisable() { TheUi().Delist(*this); }

void Canvas::CoverScreen() {
  const Node& parent = *node().Parent();
  // Under a parent scaled by 2, a factor of 3 becomes a local 1.5; a scale of 0 cannot be undone
  // and gives 1.
  const auto undo = [&](float scale) { return scale == 0 ? 1 : scaleFactor_ / scale; };
  const Vec3 above = parent.Scale();
  const Pose pose{parent.ToLocal({ScreenSize() / 2.f, 0}),
                  Inverse(parent.Rotation()),
                  {undo(above.x), undo(above.y), undo(above.z)}};
  const Pose& now = node().LocalPose();
  if (pose.position != now.position || pose.rotation != now.rotation || pose.scale != now.scale) {
    node().SetLocalPose(pose);
  }
}

void CanvasGroup::Influence(Surroundings& surroundings) const {
  surroundings.tint.a *= Clamp01(opacity);
  // Once a group clears this, a later one cannot set it again.
  surroundings.takesInput &= blocksInput;
}

}  // namespace engine
