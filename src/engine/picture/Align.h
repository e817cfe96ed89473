// The nine places of a rectangle, for anchoring widgets and aligning text and layouts.
#pragma once

#include "engine/math/Shapes.h"

namespace engine {

enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// (0, 0) is the bottom left, (1, 1) the top right.
constexpr Vec2 Fraction(Align place) {
  const int index = static_cast<int>(place);
  const int column = index % 3, row = index / 3;
  return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

inline Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

}  // namespace engine
