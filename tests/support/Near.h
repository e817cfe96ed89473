// EXPECT_THAT(node.Position(), IsNear(Vec3(1, 2, 3))), for vectors of any size.
#pragma once

#include <gmock/gmock.h>

#include "engine/math/Math.h"

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
  for (int axis = 0; axis < N; ++axis) *out << (axis == 0 ? "(" : ", ") << vector[axis];
  *out << ')';
}

}  // namespace glm

namespace engine {

MATCHER_P2(IsWithin, tolerance, expected, "") {
  return Distance(decltype(expected)(arg), expected) <= tolerance;
}

auto IsNear(const auto& expected) { return IsWithin(1e-3f, expected); }

}  // namespace engine
