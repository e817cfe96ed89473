// What a widget draws with: it takes rectangles in the widget's own space, and sees to resolution,
// pixel snapping, tint and clipping. The UI pass makes one for each node.
#pragma once

#include "engine/picture/Sprite.h"
#include "engine/picture/TextLayout.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Atlas;
class DrawList;

class Brush {
 public:
  Brush(DrawList& list, Atlas& atlas, const Node& node, const Surroundings& surroundings, float canvasScale);

  const Rect& Area() const { return surroundings_.area; }

  // `shown` is the share of the width and the height that is drawn, from the bottom left.
  void Picture(const Sprite& sprite, Rect rect, const Color& color, Vec2 shown = Vec2(1));
  void Glyphs(const TextLayout& layout, const TextStyle& style);

 private:
  Rect Snapped(const Rect& rect, bool keepsSize) const;
  bool IsInSight(const Rect& rect) const { return plane_.Around(rect).Overlaps(surroundings_.clip); }

  DrawList& list_;
  Atlas& atlas_;
  const Surroundings& surroundings_;
  Placement plane_;
  Vec2 density_;  // the pixels per unit to rasterise for
  bool isSharp_;  // shown upright at just that density
};

}  // namespace engine
