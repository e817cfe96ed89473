/*
 * Lines items up along direction_, while across it each item has the full breadth to itself.
 * PreferredSize and ArrangeAlong both measure with RoomFor, so a node of exactly its preferred
 * size has no spare room unless items flex.
 */
#include "engine/ui/layout/LinearLayout.h"

namespace engine {

void LinearLayout::SetSettings(const LineUp& settings) {
  settings_ = settings;
  Invalidate();
}

float LinearLayout::PreferredSize(Axis axis) const {
  float size = 0;
  int count = 0;
  ForEachItem([&](const UiRect& item) {
    if (axis == direction_) {
      size += RoomFor(item, axis) + (count++ > 0 ? settings_.spacing : 0);
    } else if (!IsStretched(item, axis)) {
      size = std::max(size, RoomFor(item, axis));
    }
  });
  return size + settings_.padding.Total()[axis];
}

void LinearLayout::Arrange(Axis axis, const Rect& area) const {
  const Rect inside = Inside(area, settings_.padding);
  if (axis == direction_) return ArrangeAlong(inside);
  ForEachItem([&](UiRect& item) { PutInCell(item, axis, inside, 0, inside.Size()[axis]); });
}

void LinearLayout::ArrangeAlong(const Rect& inside) const {
  const Axis axis = direction_;
  // One spacing is added because the loop subtracts one per item, though the last has no gap after
  // it. Width 100, spacing 10 and two items of 30 leave 110 - 80 = 30.
  float flex = 0, count = 0, spare = inside.Size()[axis] + settings_.spacing;
  ForEachItem([&](const UiRect& item) {
    flex += item.Flex();
    ++count;
    spare -= settings_.spacing + (item.Flex() > 0 ? 0 : RoomFor(item, axis));
  });

  const bool sharesEvenly = flex == 0 && Expands(axis);
  float offset = flex > 0 || sharesEvenly ? 0 : spare * Lead(settings_.align, axis);
  ForEachItem([&](UiRect& item) {
    float cell = 0;
    if (item.Flex() > 0) {
      // Spare room of 80 with flex 1 and 3 gives cells of 20 and 60. Where room is lacking,
      // flexible items shrink to zero.
      cell = std::max(spare, 0.f) * item.Flex() / flex;
      Put(item, axis, inside, offset, cell);
    } else {
      // An even share of 30 between two items of 30 makes cells of 45.
      cell = RoomFor(item, axis) + (sharesEvenly ? spare / count : 0);
      PutInCell(item, axis, inside, offset, cell);
    }
    offset += cell + settings_.spacing;
  });
}

void LinearLayout::PutInCell(UiRect& item, Axis axis, const Rect& inside, float offset, float cell) const {
  if (Controls(axis) && Expands(axis)) return Put(item, axis, inside, offset, cell);
  const float size = NaturalSize(item, axis, Controls(axis)), scale = ScaleOf(item, axis);
  // Alignment goes by the scaled size, while Put receives the unscaled one: a cell of 50 with size
  // 40 at scale 0.5 leaves 30 to spare, or 15 before a centred item.
  Put(item, axis, inside, offset + (cell - size * scale) * Lead(settings_.align, axis), size, scale);
}

float LinearLayout::ScaleOf(const UiRect& item, Axis axis) const {
  return settings_.usesScale ? item.node().LocalScale()[axis] : 1;
}

float LinearLayout::RoomFor(const UiRect& item, Axis axis) const {
  return NaturalSize(item, axis, Controls(axis)) * ScaleOf(item, axis);
}

}  // namespace engine
