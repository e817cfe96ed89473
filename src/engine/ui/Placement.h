// Where a UI node's plane lies on the screen: its world matrix with depth left out, so that a
// z scale of 0 does no harm.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "engine/math/Shapes.h"

namespace engine {

// Soft edges of a clipped region on the screen: what is drawn fades out over `low` pixels towards the
// band's min and over `high` pixels towards its max, on each axis. Zero is a hard edge.
struct EdgeFade {
  Rect band;
  Vec2 low, high;

  bool IsSoft() const { return low.x > 0 || low.y > 0 || high.x > 0 || high.y > 0; }
  // 1 inside, falling to 0 at a soft edge.
  float At(Vec2 point) const {
    float share = 1;
    for (int axis : {0, 1}) {
      if (low[axis] > 0) share = std::min(share, (point[axis] - band.min[axis]) / low[axis]);
      if (high[axis] > 0) share = std::min(share, (band.max[axis] - point[axis]) / high[axis]);
    }
    return std::clamp(share, 0.f, 1.f);
  }
};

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
