// Puts the children of its node into cells of one size, row by row from the top left. Its node needs
// a rectangle.
#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

struct Grid {
  Vec2 cell{100, 100};
  Vec2 spacing;
  int columns = 0;  // 0: as many as fit
  Edges padding;
  Align align = Align::Top;  // of the block of cells
};

class GridLayout : public Layout {
 public:
  explicit GridLayout(const Grid& settings = {}) : settings_(settings) {}

  const Grid& Settings() const { return settings_; }
  void SetSettings(const Grid& settings);

  float PreferredSize(Axis axis) const override;
  void Arrange(Axis axis, const Rect& area) const override;

 private:
  int Columns() const;
  float BlockSize(Axis axis) const;

  Grid settings_;
};

}  // namespace engine
