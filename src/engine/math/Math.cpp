/*
 * Compares and rounds numbers, and builds and reads rotations, giving degenerate input a plain
 * result. Functions that take directions normalise them and test for the zero vector that stands
 * for one too short. LookRotation falls back on FromToRotation, which itself ends in AngleAxis.
 */
#include "engine/math/Math.h"

#include <limits>

namespace engine {

bool Approximately(float a, float b) {
  // The tolerance grows with the numbers, to about 0.001 near 1000. Compared with 0, only values
  // below the smallest normal float pass.
  constexpr float kRelative = 1e-6f;
  constexpr float kAbsolute = std::numeric_limits<float>::min();
  return std::abs(a - b) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Converting NaN or an out-of-range double to int is undefined, so both are dealt with before
  // the cast.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

float AngleBetween(const Vec3& a, const Vec3& b) {
  // Stays accurate near 0 and 180 degrees, where an arc cosine does not. Adding 0 turns a negative
  // zero positive, which would otherwise make a zero vector give 180.
  return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.f) * kRadToDeg;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 direction = Normalized(axis);
  return direction == kZero ? Quat() : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat Euler(const Vec3& degrees) {
  const Vec3 radians = degrees * kDegToRad;
  const Quat aboutZ = glm::angleAxis(radians.z, kForward);
  if (degrees.x == 0 && degrees.y == 0) return aboutZ;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * aboutZ;
}

Vec3 ToEuler(const Quat& rotation) {
  constexpr float kGimbalLock = 0.99999f;
  const Mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
  // With x near 90 degrees either way, y and z turn about the same axis, so y takes the whole turn
  // and z is 0.
  const Vec3 radians = std::abs(sinX) < kGimbalLock
                           ? Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                           : Vec3(std::copysign(kPi / 2, sinX), std::atan2(-m[0][2], m[0][0]), 0);
  const auto wrap = [](float angle) {
    const float degrees = angle * kRadToDeg;
    // -90 becomes 270, but -0.0005 counts as rounding and becomes 0, not 359.9995.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
  };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 start = Normalized(from);
  Vec3 axis = Normalized(Cross(start, Normalized(to)));
  // Parallel directions have no cross product, yet opposite ones still need an axis to turn about.
  // Any perpendicular will do, so it is built from a vector that start is not close to.
  if (axis == kZero) axis = Cross(start, std::abs(start.x) < 0.9f ? kRight : kUp);
  return AngleAxis(AngleBetween(from, to), axis);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return {};
  const Vec3 x = Normalized(Cross(up, z));
  if (x == kZero) return FromToRotation(kForward, z);
  return glm::quat_cast(Mat3(x, Cross(z, x), z));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace engine
