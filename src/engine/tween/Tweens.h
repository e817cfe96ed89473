// Starts tweens, and ends them by target. The first argument is always the target, which owns the
// tween; durations are seconds of scaled time, and the default easing is quadratic ease-out.
//
//   tween::Scale(node(), kOne, 0.5f).From(kZero).SetEase(Ease::OutElastic);
#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {

// A jitter about the start value, to which it returns at the end.
struct Shake {
  float duration = 1;
  Vec3 strength = kOne;   // the reach on each axis
  float vibrato = 10;     // swings a second
  float randomness = 90;  // degrees by which a swing may differ from straight back
  bool fadesOut = true;
};

}  // namespace engine

namespace engine::tween {

namespace detail {

inline Vec4 Widen(float value) { return {value, 0, 0, 0}; }
inline Vec4 Widen(const Vec2& value) { return {value, 0, 0}; }
inline Vec4 Widen(const Vec3& value) { return {value, 0}; }
inline Vec4 Widen(const Vec4& value) { return value; }
inline Vec4 Widen(const Color& value) { return value.ToVec(); }

template <class T>
T Narrow(const Vec4& value) {
  if constexpr (std::same_as<T, float>) {
    return value.x;
  } else if constexpr (std::same_as<T, Color>) {
    return Color::FromVec(value);
  } else {
    return T(value);
  }
}

template <class T>
TweenTrack Track(auto get, auto set, const T& to) {
  return {.read = [get]() mutable { return Widen(T(get())); },
          .write = [set](const Vec4& value) mutable { set(Narrow<T>(value)); },
          .to = Widen(to)};
}

Tween Start(const Object& target, TweenTrack track, float duration);
Tween StartShake(const Object& target, TweenTrack track, const Shake& shake);

}  // namespace detail

// Any float, vector or colour, through a getter and a setter.
template <class T>
Tween To(const Object& target, std::invocable auto get, std::invocable<T> auto set, const T& to,
         float duration) {
  return detail::Start(target, detail::Track(get, set, to), duration);
}

// Hands `set` a value that runs between two given ones.
template <class T>
Tween Value(const Object& target, const T& from, const T& to, float duration, std::invocable<T> auto set) {
  return To(
      target, [from] { return from; }, set, to, duration);
}

Tween Move(Node& node, const Vec3& to, float duration);
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween MoveZ(Node& node, float to, float duration);
Tween LocalMove(Node& node, const Vec3& to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);

Tween Scale(Node& node, const Vec3& to, float duration);
Tween ScaleX(Node& node, float to, float duration);

// To Euler angles, each the short way round. A relative one turns by the whole amount, 360 or more too.
Tween Rotate(Node& node, const Vec3& to, float duration);
Tween LocalRotate(Node& node, const Vec3& to, float duration);

Tween ShakePosition(Node& node, const Shake& shake);
Tween ShakeRotation(Node& node, const Shake& shake);
Tween ShakeScale(Node& node, const Shake& shake);
Tween ShakePoint(const Object& target, std::invocable auto get, std::invocable<Vec3> auto set,
                 const Shake& shake) {
  return detail::StartShake(target, detail::Track(get, set, kZero), shake);
}

// The standard one-shot timer.
Tween DelayedCall(const Object& owner, float seconds, std::function<void()> call,
                  TimeBase base = TimeBase::Scaled);

void Kill(const Object& target);
void Complete(const Object& target);
bool IsTweening(const Object& target);

// Makes room for that many at once, so that starting them allocates nothing.
void SetCapacity(int tweens, int sequences);

}  // namespace engine::tween
