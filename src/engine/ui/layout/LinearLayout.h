// Lines up the children of its node: a row from left to right, or a column from top to bottom. Its
// node needs a rectangle.
//
//   rect.FitContent().node().Add<LinearLayout>(kHorizontal, LineUp{.spacing = 4});
#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

struct LineUp {
  float spacing = 0;
  Edges padding;
  Align align = Align::Center;
  // The layout sizes the items: to their text or layout, or to their whole cell where it also expands.
  bool controlsWidth = false, controlsHeight = false;
  // The cells share out all the room; where there is too little, items overlap.
  bool expandsWidth = false, expandsHeight = false;
  // An item takes up its scaled size.
  bool usesScale = false;
};

class LinearLayout : public Layout {
 public:
  explicit LinearLayout(Axis direction, const LineUp& settings = {})
      : direction_(direction), settings_(settings) {}

  const LineUp& Settings() const { return settings_; }
  void SetSettings(const LineUp& settings);

  float PreferredSize(Axis axis) const override;
  void Arrange(Axis axis, const Rect& area) const override;

 private:
  void ArrangeAlong(const Rect& inside) const;
  void PutInCell(UiRect& item, Axis axis, const Rect& inside, float offset, float cell) const;
  bool Controls(Axis axis) const {
    return axis == kHorizontal ? settings_.controlsWidth : settings_.controlsHeight;
  }
  bool Expands(Axis axis) const {
    return axis == kHorizontal ? settings_.expandsWidth : settings_.expandsHeight;
  }
  float ScaleOf(const UiRect& item, Axis axis) const;
  float RoomFor(const UiRect& item, Axis axis) const;

  Axis direction_;
  LineUp settings_;
};

}  // namespace engine
