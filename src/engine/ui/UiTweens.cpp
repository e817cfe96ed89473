/*
 * Builds each tween from a getter, a setter, an end value and a duration, and passes them to To
 * along with the target. The setters are those of the widgets, so a step has the same effects as a
 * call from game code.
 */
#include "engine/ui/UiTweens.h"

namespace engine::tween {
namespace {

Tween AnchoredMoveAlong(Axis axis, UiRect& rect, float to, float duration) {
  const auto get = [&rect, axis] { return rect.AnchoredPosition()[axis]; };
  const auto set = [&rect, axis](float value) {
    // Reads the whole position anew at each step, so that an x and a y tween can run on one
    // rectangle without undoing each other.
    Vec2 position = rect.AnchoredPosition();
    position[axis] = value;
    rect.SetAnchoredPosition(position);
  };
  return To(rect, get, set, to, duration);
}

template <class Target, class T>
Tween Property(Target& target, auto get, auto set, const T& to, float duration) {
  // Binds the target's address, so it must stay valid while the tween calls these. Pointers to
  // methods, pointers to fields and functions that take the target's address all work here.
  return To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, duration);
}

}  // namespace

Tween Fade(CanvasGroup& group, float opacity, float duration) {
  // A pointer to the field serves as the getter but cannot assign, hence the lambda.
  const auto set = [](CanvasGroup* faded, float value) { faded->opacity = value; };
  return Property(group, &CanvasGroup::opacity, set, opacity, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
  return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Tint(Graphic& graphic, const Color& to, float duration) {
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween AnchoredMove(UiRect& rect, Vec2 to, float duration) {
  return Property(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, duration);
}

Tween AnchoredMoveX(UiRect& rect, float to, float duration) {
  return AnchoredMoveAlong(kHorizontal, rect, to, duration);
}

Tween AnchoredMoveY(UiRect& rect, float to, float duration) {
  return AnchoredMoveAlong(kVertical, rect, to, duration);
}

Tween SizeDelta(UiRect& rect, Vec2 to, float duration) {
  return Property(rect, &UiRect::SizeDelta, &UiRect::SetSizeDelta, to, duration);
}

Tween SliderValue(Slider& slider, float to, float duration) {
  return Property(slider, &Slider::Value, &Slider::SetValue, to, duration);
}

}  // namespace engine::tween
