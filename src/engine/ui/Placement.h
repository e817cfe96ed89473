// Where a UI node's plane lies on the screen: its world matrix with depth left out, so that a
// z scale of 0 does no harm.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Shapes.h"

namespace engine {

struct Placement {
  Vec2 right{1, 0}, up{0, 1}, origin;

  static Placement Of(const Mat4& world) { return {world[0], world[1], world[3]}; }

  Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }

  // Nothing while the plane is scaled to a line or a point.
  std::optional<Vec2> ToLocal(Vec2 screen) const {
    if (IsFlat()) return std::nullopt;
    const Vec2 offset = screen - origin;
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / Area();
  }

  // Anticlockwise from the bottom left.
  std::array<Vec2, 4> Corners(const Rect& local) const {
    return {ToScreen(local.min), ToScreen({local.max.x, local.min.y}), ToScreen(local.max),
            ToScreen({local.min.x, local.max.y})};
  }

  Rect Around(const Rect& local) const {
    Rect box{ToScreen(local.min), ToScreen(local.min)};
    for (const Vec2& corner : Corners(local)) box.Encapsulate(corner);
    return box;
  }

  // First `inner`, then `outer`.
  friend Placement operator*(const Placement& outer, const Placement& inner) {
    const glm::mat2 turn(outer.right, outer.up);
    return {turn * inner.right, turn * inner.up, outer.ToScreen(inner.origin)};
  }

  float Area() const { return right.x * up.y - right.y * up.x; }
  bool IsFlat() const { return std::abs(Area()) < 1e-8f; }
  bool IsUpright() const { return right.y == 0 && up.x == 0; }
  Vec2 Scale() const { return {Length(right), Length(up)}; }
};

}  // namespace engine
