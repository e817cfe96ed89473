/*
 * Places items in equal cells, numbered in child order. Measuring and arranging share Columns and
 * BlockSize, and unless the column count is set it follows from the node's current width, so
 * heights are right only once the width is settled.
 */
#include "engine/ui/layout/GridLayout.h"

namespace engine {

void GridLayout::SetSettings(const Grid& settings) {
  settings_ = settings;
  Invalidate();
}

float GridLayout::PreferredSize(Axis axis) const { return BlockSize(axis) + settings_.padding.Total()[axis]; }

void GridLayout::Arrange(Axis axis, const Rect& area) const {
  const Rect inside = Inside(area, settings_.padding);
  const float start = (inside.Size()[axis] - BlockSize(axis)) * Lead(settings_.align, axis);
  const float pitch = (settings_.cell + settings_.spacing)[axis];
  const int columns = Columns();
  int index = 0;
  ForEachItem([&](UiRect& item) {
    // With 3 columns, item 7, counted from 0, lands in column 1 of row 2.
    const int place = axis == kHorizontal ? index % columns : index / columns;
    Put(item, axis, inside, start + pitch * static_cast<float>(place), settings_.cell[axis]);
    ++index;
  });
}

int GridLayout::Columns() const {
  if (settings_.columns > 0) return settings_.columns;
  constexpr float kSlack = 0.01f;
  // The last cell needs no gap after it, so one spacing is added: room of 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from losing a column.
  const float room = Inside(AreaOf(node()), settings_.padding).Size().x + settings_.spacing.x + kSlack;
  return std::max(TruncateToInt(room / (settings_.cell.x + settings_.spacing.x)), 1);
}

float GridLayout::BlockSize(Axis axis) const {
  int items = 0;
  ForEachItem([&](const UiRect&) { ++items; });
  const int columns = Columns();
  const int cells = axis == kHorizontal ? std::min(items, columns) : (items + columns - 1) / columns;
  // Without this an empty grid would measure minus one spacing.
  if (cells == 0) return 0;
  return static_cast<float>(cells) * (settings_.cell + settings_.spacing)[axis] - settings_.spacing[axis];
}

}  // namespace engine
