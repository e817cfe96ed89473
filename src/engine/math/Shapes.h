// Rays, planes and axis-aligned boxes: plain values for picking, culling and layout.
#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  // of length 1

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance = 0.
struct Plane {
  Vec3 normal = kUp;
  float distance = 0;

  static Plane Through(const Vec3& point, const Vec3& normal) {
    const Vec3 direction = Normalized(normal);
    return {direction, -Dot(direction, point)};
  }

  float SignedDistanceTo(const Vec3& point) const { return Dot(normal, point) + distance; }

  // How far along the ray the plane lies; nothing when it is parallel or behind.
  std::optional<float> Raycast(const Ray& ray) const {
    const float approach = Dot(ray.direction, normal);
    if (Approximately(approach, 0)) return std::nullopt;
    const float along = -SignedDistanceTo(ray.origin) / approach;
    return along > 0 ? std::optional(along) : std::nullopt;
  }
};

template <int N>
struct Box {
  Vec<N> min, max;

  Vec<N> Center() const { return (min + max) / 2.f; }
  Vec<N> Size() const { return max - min; }
  Vec<N> Extents() const { return Size() / 2.f; }

  bool Contains(const Vec<N>& point) const {
    return glm::all(glm::lessThanEqual(min, point)) && glm::all(glm::lessThanEqual(point, max));
  }
  bool Overlaps(const Box& other) const {
    return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
  }
  // Of size zero where the two do not overlap.
  Box Intersection(const Box& other) const {
    const Vec<N> low = glm::max(min, other.min);
    return {low, glm::max(low, glm::min(max, other.max))};
  }
  void Encapsulate(const Vec<N>& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  friend bool operator==(const Box&, const Box&) = default;
};

using Rect = Box<2>;
using Bounds = Box<3>;

}  // namespace engine
