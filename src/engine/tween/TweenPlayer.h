// Advances the runtime's tweens, in the order they were made, and keeps their storage for reuse.
// Game code meets it through Tweens.h.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/math/Random.h"
#include "engine/tween/Tween.h"

namespace engine {

// The value that a tween moves, as up to four floats. A timer or a sequence has none.
struct TweenTrack {
  std::function<Vec4()> read;
  std::function<void(const Vec4&)> write;
  Vec4 to;
  bool isAngles = false;
};

struct TweenPlan {
  TweenTrack track;
  Vec4 from;
  Ref<const Object> target;
  std::uint32_t targetEpoch = 0;
  Lifetime owner = Lifetime::Forever();
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  double elapsed = 0;
  std::uint64_t bornFrame = 0;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  int loopsDone = 0;
  Loop loop = Loop::Restart;
  Ease ease = kDefaultEase;
  TimeBase timeBase = TimeBase::Scaled;
  bool isRelative = false;
  bool isSpeedBased = false;
  bool hasFrom = false;
  bool hasBegun = false;
  bool isCompleting = false;
  bool isOver = false;

  std::vector<TweenState*> steps;  // of a sequence
  float lastStepStart = 0;
  TweenState* sequence = nullptr;  // of a step, whose delay is its place on the time line
  bool hasPlayed = false;          // in this loop of its sequence
};

struct TweenState : TweenPlan {
  Life life;

  bool IsPlaying() const;
};

class TweenPlayer {
 public:
  TweenPlayer() = default;
  TweenPlayer(const TweenPlayer&) = delete;

  Tween Start(const Object& target, TweenTrack track, float duration);
  void Reserve(int count);
  // Hands a tween over from the player to a sequence, as its step at that time.
  void Nest(TweenState& step, TweenState& sequence, float atSeconds);

  static void Kill(const Object& target) { ++target.tweenEpoch_; }
  static std::uint32_t EpochOf(const Object& target) { return target.tweenEpoch_; }
  void Complete(const Object& target);
  static void Complete(TweenState& tween);
  bool IsTweening(const Object& target) const;
  int PlayingCount() const;

  // Shakes draw from this, so that they never shift the numbers of the rules.
  Random& jitter() { return jitter_; }

 private:
  friend class Runtime;

  void Advance(const Clock& clock);
  void Clear();

  static void Drive(TweenState& tween, double time);
  static void Begin(TweenState& tween);
  static bool Seek(TweenState& tween, double time);
  static void Show(TweenState& tween, double share);
  static void ShowSteps(TweenState& sequence, double time);
  static void Rewind(TweenState& sequence);
  void Recycle(TweenState& tween);

  std::deque<TweenState> storage_;
  std::vector<TweenState*> free_;
  std::vector<TweenState*> playing_;
  Random jitter_{0};
};

}  // namespace engine
