// A handle to a playing tween (Tweens.h starts them). A tween begins to move in the frame after it was
// made, reads its start value when its delay is over, and dies with its target. The handle may outlast
// it: every call on a finished tween does nothing.
#pragma once

#include <functional>

#include "engine/base/Object.h"
#include "engine/flow/Waits.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

class Tween {
 public:
  Tween() = default;

  // Settings, made before it first moves and before it is put into a sequence.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // `count` plays in all, or kForever. A sequence can only restart.
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  // The end value is a step from the start value.
  Tween SetRelative() const;
  // The duration is a speed, in units a second.
  Tween SetSpeedBased() const;
  Tween SetUnscaled() const;
  // It also dies with `owner`: for callbacks that capture something other than the target.
  Tween OwnedBy(const Object& owner) const;

  // Starts from this value, which is applied at once.
  Tween From(float value) const { return FromValue(Vec4(value, 0, 0, 0)); }
  Tween From(const Vec2& value) const { return FromValue(Vec4(value, 0, 0)); }
  Tween From(const Vec3& value) const { return FromValue(Vec4(value, 0)); }
  Tween From(const Color& value) const { return FromValue(value.ToVec()); }

  // After each step, the last one included.
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool IsPlaying() const;
  // Stops where it is, without its completion callback.
  void Kill() const;
  // Jumps to the end and calls back. An endless tween has no end and goes on.
  void Complete() const;

  // co_await tween.Finished(): over once it has completed or was killed.
  auto Finished(CancellationToken token = {}) const {
    return WaitUntil([tween = *this] { return !tween.IsPlaying(); }, token);
  }

 protected:
  TweenState* State() const { return lifetime_ ? state_ : nullptr; }

 private:
  friend class Sequence;
  friend class TweenPlayer;

  explicit Tween(TweenState& state);
  Tween FromValue(const Vec4& value) const;

  TweenState* state_ = nullptr;
  Lifetime lifetime_;
};

// Tweens, pauses and calls on one time line. A tween that is put in belongs to the sequence from then
// on: it follows the sequence's clock, and is killed through the sequence or the sequence's owner.
class Sequence : public Tween {
 public:
  Sequence() = default;
  // `owner` is its target.
  explicit Sequence(const Object& owner);

  // After everything so far.
  Sequence Append(Tween tween) const;
  // Together with what was appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(float atSeconds, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
};

}  // namespace engine
