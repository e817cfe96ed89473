/*
 * Draws the sprite or plain colour, resizing the area first if the aspect is kept.
 */
#include "engine/ui/widgets/Image.h"

#include "engine/ui/draw/Brush.h"

namespace engine {

void Image::Draw(Brush& brush) const {
  Rect area = brush.Area();
  if (keepsAspect && sprite) {
    const Vec2 ratio = area.Size() / sprite.Size();
    // A 100x50 sprite in a 200x200 area becomes 200x100, or 400x200 when it overfills.
    const float scale = overfills ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    const Vec2 half = sprite.Size() * scale / 2.f;
    area = {area.Center() - half, area.Center() + half};
  }
  brush.Picture(sprite, area, color, {Clamp01(fillAmount), 1});
}

}  // namespace engine
