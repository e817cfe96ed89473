/*
 * Builds tracks for node vectors, shakes and timers and starts them on the runtime's player.
 * Property structs give each vector a static Get and Set, from which templates make tweens of a
 * whole vector, a single axis or angles. A shake is a tween from 0 to 1 whose setter feeds the
 * share to a Shaker, which writes the real track. Tracks hold the node by reference, so the node
 * must also be the tween's target, whose end stops the writes.
 */
#include "engine/tween/Tweens.h"

#include "engine/runtime/Runtime.h"

namespace engine::tween {
namespace {

using detail::Track;

// The vectors of a node that a tween can move.
struct WorldPosition {
  static Vec3 Get(const Node& node) { return node.Position(); }
  static void Set(Node& node, const Vec3& value) { node.SetPosition(value); }
};
struct LocalPosition {
  static Vec3 Get(const Node& node) { return node.LocalPosition(); }
  static void Set(Node& node, const Vec3& value) { node.SetLocalPosition(value); }
};
struct LocalScale {
  static Vec3 Get(const Node& node) { return node.LocalScale(); }
  static void Set(Node& node, const Vec3& value) { node.SetLocalScale(value); }
};
// Angles travel as three Euler degrees, because a track carries plain floats; the node itself
// still gets a rotation.
struct WorldAngles {
  static Vec3 Get(const Node& node) { return ToEuler(node.Rotation()); }
  static void Set(Node& node, const Vec3& value) { node.SetRotation(Euler(value)); }
};
struct LocalAngles {
  static Vec3 Get(const Node& node) { return ToEuler(node.LocalRotation()); }
  static void Set(Node& node, const Vec3& value) { node.SetLocalRotation(Euler(value)); }
};

template <class Property>
TweenTrack TrackOf(Node& node, const Vec3& to = kZero) {
  // Shakes leave `to` at its default, because Shaker uses only the read and write functions.
  return Track([&node] { return Property::Get(node); },
               [&node](const Vec3& value) { Property::Set(node, value); }, to);
}

template <class Property, int kAxis>
Tween AlongAxis(Node& node, float to, float duration) {
  const auto set = [&node](float value) {
    // The vector is read afresh for each write and one axis replaced, so MoveX and MoveY can run
    // on one node together without undoing each other.
    Vec3 vector = Property::Get(node);
    vector[kAxis] = value;
    Property::Set(node, vector);
  };
  return To(
      node, [&node] { return Property::Get(node)[kAxis]; }, set, to, duration);
}

template <class Property>
Tween Turn(Node& node, const Vec3& to, float duration) {
  TweenTrack track = TrackOf<Property>(node, to);
  // Makes the player's Begin shift the end angles to the short way round.
  track.isAngles = true;
  return detail::Start(node, std::move(track), duration);
}

// Draws each swing when it is reached, so a shake of any length takes the same memory.
class Shaker {
 public:
  // The order of the fields matters: random_ must be ready before direction_ draws from it. At
  // least 2 swings are needed, since the fade divides by swingCount_ - 1.
  Shaker(TweenTrack track, const Shake& shake)
      : track_(std::move(track)),
        shake_(shake),
        random_(TheRuntime().tweens().jitter().Next()),
        swingCount_(std::max(2, TruncateToInt(shake.vibrato * shake.duration))),
        direction_(RandomDirection()) {}

  void Begin() { origin_ = track_.read(); }

  void Show(float share) {
    // With 10 swings, a share of 0.25 gives 2.5: swing 2, halfway through. At share 1 the index
    // stays at 9, so way is 1 and the last swing lands on its end.
    const float swings = share * static_cast<float>(swingCount_);
    // A share that falls, as when the tween loops, starts again from the first swing with new
    // draws.
    if (swings < static_cast<float>(swing_)) swing_ = -1;
    while (swing_ < std::min(TruncateToInt(swings), swingCount_ - 1)) BeginNextSwing();
    const float way = Eased(Ease::InOutSine, swings - static_cast<float>(swing_));
    track_.write(origin_ + Vec4(Lerp(from_, to_, way), 0));
  }

 private:
  Vec3 RandomDirection() {
    // An even height and an even angle spread the unit directions evenly over the sphere; random
    // angles for both would crowd the poles.
    const float height = random_.Float(-1, 1);
    const float angle = random_.Float(0, 2 * kPi);
    return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - height * height), height};
  }

  void BeginNextSwing() {
    // Of 10 swings, the first has 9 left and a reach of 9/9, the sixth 4 left and 4/9. The last
    // has none left and goes to zero, even without a fade.
    const int swingsLeft = swingCount_ - 1 - ++swing_;
    const float stray = random_.Float(-shake_.randomness, shake_.randomness);
    // Turns back the way it came, tilted by up to the given degrees about a random axis.
    direction_ = AngleAxis(stray, RandomDirection()) * -direction_;
    const float reach =
        shake_.fadesOut ? static_cast<float>(swingsLeft) / static_cast<float>(swingCount_ - 1) : 1;
    // The old end becomes the new start, so the path has no jumps between swings.
    from_ = std::exchange(to_, swingsLeft == 0 ? kZero : direction_ * shake_.strength * reach);
  }

  TweenTrack track_;
  Shake shake_;
  Random random_;
  int swingCount_;
  int swing_ = -1;
  Vec4 origin_;
  Vec3 direction_, from_, to_;
};

}  // namespace

Tween detail::Start(const Object& target, TweenTrack track, float duration) {
  return TheRuntime().tweens().Start(target, std::move(track), duration);
}

Tween detail::StartShake(const Object& target, TweenTrack track, const Shake& shake) {
  // Shared because both lambdas need the same Shaker and std::function requires copyable
  // callables.
  const auto shaker = std::make_shared<Shaker>(std::move(track), shake);
  // The player reads the start value once, after the delay, so the origin is where the target
  // stands then. The 0 is the start of the share.
  const auto begin = [shaker] { return shaker->Begin(), 0.f; };
  // Linear, since Shaker eases each swing itself; the default curve would crowd the swings towards
  // the start.
  return To(
             target, begin, [shaker](float share) { shaker->Show(share); }, 1.f, shake.duration)
      .SetEase(Ease::Linear);
}

Tween Move(Node& node, const Vec3& to, float duration) {
  return detail::Start(node, TrackOf<WorldPosition>(node, to), duration);
}
Tween MoveX(Node& node, float to, float duration) { return AlongAxis<WorldPosition, 0>(node, to, duration); }
Tween MoveY(Node& node, float to, float duration) { return AlongAxis<WorldPosition, 1>(node, to, duration); }
Tween MoveZ(Node& node, float to, float duration) { return AlongAxis<WorldPosition, 2>(node, to, duration); }

Tween LocalMove(Node& node, const Vec3& to, float duration) {
  return detail::Start(node, TrackOf<LocalPosition>(node, to), duration);
}
Tween LocalMoveY(Node& node, float to, float duration) {
  return AlongAxis<LocalPosition, 1>(node, to, duration);
}

Tween Scale(Node& node, const Vec3& to, float duration) {
  return detail::Start(node, TrackOf<LocalScale>(node, to), duration);
}
Tween ScaleX(Node& node, float to, float duration) { return AlongAxis<LocalScale, 0>(node, to, duration); }

Tween Rotate(Node& node, const Vec3& to, float duration) { return Turn<WorldAngles>(node, to, duration); }
Tween LocalRotate(Node& node, const Vec3& to, float duration) {
  return Turn<LocalAngles>(node, to, duration);
}

// The local vector is shaken, so the node still follows a parent that moves meanwhile.
Tween ShakePosition(Node& node, const Shake& shake) {
  return detail::StartShake(node, TrackOf<LocalPosition>(node), shake);
}
Tween ShakeRotation(Node& node, const Shake& shake) {
  return detail::StartShake(node, TrackOf<LocalAngles>(node), shake);
}
Tween ShakeScale(Node& node, const Shake& shake) {
  return detail::StartShake(node, TrackOf<LocalScale>(node), shake);
}

// The call is the completion of a tween without a track. Even with 0 seconds it waits for a later
// frame, because Advance skips a tween in the frame it was made.
Tween DelayedCall(const Object& owner, float seconds, std::function<void()> call, TimeBase base) {
  const Tween timer = detail::Start(owner, {}, seconds).OnComplete(std::move(call));
  return base == TimeBase::Unscaled ? timer.SetUnscaled() : timer;
}

// This also drops delayed calls owned by the target, and Complete makes them at once.
void Kill(const Object& target) { TweenPlayer::Kill(target); }
void Complete(const Object& target) { TheRuntime().tweens().Complete(target); }
bool IsTweening(const Object& target) { return TheRuntime().tweens().IsTweening(target); }
// Sequences and tweens use the same kind of state, so one pool serves both.
void SetCapacity(int tweens, int sequences) { TheRuntime().tweens().Reserve(tweens + sequences); }

}  // namespace engine::tween
