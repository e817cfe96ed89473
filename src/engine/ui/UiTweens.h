// Tweens of widgets. As everywhere, the first argument is the target: tween::Kill(group) stops a
// group's fade, and tween::Kill(rect), not its node, an anchored move.
#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Graphic.h"
#include "engine/ui/widgets/Slider.h"

namespace engine::tween {

Tween Fade(CanvasGroup& group, float opacity, float duration);
// Of an image or a text.
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Tint(Graphic& graphic, const Color& to, float duration);

Tween AnchoredMove(UiRect& rect, Vec2 to, float duration);
Tween AnchoredMoveX(UiRect& rect, float to, float duration);
Tween AnchoredMoveY(UiRect& rect, float to, float duration);
Tween SizeDelta(UiRect& rect, Vec2 to, float duration);

Tween SliderValue(Slider& slider, float to, float duration);

}  // namespace engine::tween
