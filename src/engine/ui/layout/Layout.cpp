/*
 * Holds what the layouts share: which layout rules a node, which children count as items, how
 * large an item wants to be and how it is put in place. Layouts plan with NaturalSize and write
 * with Put, one axis at a time.
 */
#include "engine/ui/layout/Layout.h"

namespace engine {

Layout* Layout::On(const Node& node) {
  Layout* last = nullptr;
  for (const auto& component : node.Components()) {
    if (auto* layout = dynamic_cast<Layout*>(component.get()); layout && layout->IsEnabled()) last = layout;
  }
  return last;
}

UiRect* Layout::ItemOf(const Node& child) {
  UiRect* rect = child.IsActive() && !child.IsDoomed() ? child.Find<UiRect>() : nullptr;
  return rect && !rect->IgnoresLayout() ? rect : nullptr;
}

void Layout::Invalidate() const {
  if (UiRect* rect = node().Find<UiRect>()) rect->InvalidateLayout();
}

float Layout::NaturalSize(const UiRect& item, Axis axis, bool byContent) {
  if (byContent || item.fitsContent_[axis]) {
    const Measurable* content = On(item.node());
    if (!content) content = item.node().Find<Measurable>();
    if (content) return content->PreferredSize(axis);
  }
  // The anchored share of the frame plus a fixed part: frame 200, anchors 0.25 and 0.75,
  // sizeDelta_ -10 give 90.
  return item.Frame().Size()[axis] * (item.anchorMax_ - item.anchorMin_)[axis] + item.sizeDelta_[axis];
}

bool Layout::IsStretched(const UiRect& item, Axis axis) {
  return item.anchorMin_[axis] != item.anchorMax_[axis] && !item.fitsContent_[axis];
}

void Layout::Put(UiRect& item, Axis axis, const Rect& area, float offset, float size, float scale) {
  item.Drive(axis, size);
  // Y grows upwards while offsets run down: top 100, offset 10 and size 30 give a low edge of 60.
  // With a pivot of 0.5 the position is then 75.
  const float low = axis == kHorizontal ? area.min.x + offset : area.max.y - offset - size * scale;
  Vec3 position = item.node().LocalPosition();
  position[axis] = low + size * scale * item.pivot_[axis];
  if (position != item.node().LocalPosition()) item.node().SetLocalPosition(position);
}

float Layout::Lead(Align align, Axis axis) {
  // The share of spare room that goes before the items; the vertical one is reversed to count from
  // the top.
  return axis == kHorizontal ? Fraction(align).x : 1 - Fraction(align).y;
}

Rect Layout::Inside(const Rect& area, const Edges& padding) {
  return {area.min + padding.Low(), area.max - padding.High()};
}

}  // namespace engine
