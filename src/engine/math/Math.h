// Vectors, rotations and the scalar helpers around them. Space is left-handed: x right, y up,
// z forward. Angles are degrees, and Euler angles apply z, then x, then y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;  // starts as no rotation
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Where a value lies between two bounds, 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);

// The nearest whole number, halves going to the even neighbour. Saturates; NaN gives 0.
int RoundToInt(double value);
// The whole part. Saturates; NaN gives 0.
int TruncateToInt(double value);

// Wraps a value into 0 to length.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

// The shortest turn from one angle to another, -180 to 180.
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float Dot(const Vec<N>& a, const Vec<N>& b) {
  return glm::dot(a, b);
}

template <int N>
float LengthSquared(const Vec<N>& v) {
  return Dot(v, v);
}

template <int N>
float Length(const Vec<N>& v) {
  return std::sqrt(LengthSquared(v));
}

template <int N>
float Distance(const Vec<N>& a, const Vec<N>& b) {
  return Length(a - b);
}

// The direction of a vector, or zero for one that is too short to have any.
template <int N>
Vec<N> Normalized(const Vec<N>& v) {
  constexpr float kShortest = 1e-5f;
  const float length = Length(v);
  return length > kShortest ? v / length : Vec<N>(0);
}

// Equal but for rounding.
template <int N>
bool Coincide(const Vec<N>& a, const Vec<N>& b) {
  return LengthSquared(a - b) < 1e-10f;
}

inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to >= from ? maxStep : -maxStep);
}

// The short way round. It is not wrapped on the way, and ends on exactly `to`.
inline float MoveTowardsAngle(float from, float to, float maxStep) {
  const float turn = DeltaAngle(from, to);
  return std::abs(turn) < maxStep ? to : MoveTowards(from, from + turn, maxStep);
}

template <int N>
Vec<N> MoveTowards(const Vec<N>& from, const Vec<N>& to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }

// The unsigned angle between two directions; 0 when one is zero.
float AngleBetween(const Vec3& a, const Vec3& b);

Quat AngleAxis(float degrees, const Vec3& axis);
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// Each angle from 0 to 360.
Vec3 ToEuler(const Quat& rotation);
inline Quat Inverse(const Quat& rotation) { return glm::conjugate(rotation); }
Quat FromToRotation(const Vec3& from, const Vec3& to);
// Turns z to `forward` with y as near to `up` as it gets. No rotation for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
