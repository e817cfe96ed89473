/*
 * Runs tweens on pooled states: Start moves one from the free list to the playing list, Advance
 * drives it with its elapsed time, and Recycle hands it back. Drive calls Seek, which waits out
 * the delay, finds the loop and the share of it, and has Show apply them. For a sequence, Show
 * drives the steps through the same path, with the sequence's local time as their clock.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/runtime/Runtime.h"

namespace engine {

bool TweenState::IsPlaying() const {
  if (isOver || !owner || !target) return false;
  // A step follows its sequence's epoch, not its own target's, so Kill on the step's target leaves
  // it playing. The loss of that target still ends it.
  return sequence ? sequence->IsPlaying() : targetEpoch == TweenPlayer::EpochOf(*target);
}

Tween TweenPlayer::Start(const Object& target, TweenTrack track, float duration) {
  // A deque that grows at its end does not move its elements, so the pointers in the lists and
  // handles stay valid.
  if (free_.empty()) free_.push_back(&storage_.emplace_back());
  TweenState& tween = *free_.back();
  free_.pop_back();
  tween.track = std::move(track);
  tween.target = target;
  // Kill just raises the target's epoch, say from 4 to 5: tweens that noted 4 are over, and one
  // started afterwards notes 5 and plays.
  tween.targetEpoch = EpochOf(target);
  tween.bornFrame = TheRuntime().clock().Frame();
  tween.duration = std::max(duration, 0.f);
  playing_.push_back(&tween);
  return Tween(tween);
}

void TweenPlayer::Reserve(int count) {
  while (std::ssize(storage_) < count) free_.push_back(&storage_.emplace_back());
  playing_.reserve(storage_.size());
}

void TweenPlayer::Nest(TweenState& step, TweenState& sequence, float atSeconds) {
  if (step.sequence || step.isSpeedBased || step.loops == kForever) {
    throw InvalidOperationError("a step of a sequence must have a known length and no other sequence");
  }
  *std::find(playing_.rbegin(), playing_.rend(), &step) = nullptr;
  // The slot was blanked, not erased, because a callback can nest tweens while Advance walks the
  // list by index.
  step.sequence = &sequence;
  step.delay += atSeconds;
  sequence.steps.push_back(&step);
  // A step with a delay of 0.5, put at 2 and playing 1 s three times, ends at 2.5 + 3 = 5.5. The
  // delay counts once, not per loop.
  sequence.duration =
      std::max(sequence.duration, step.delay + step.duration * static_cast<float>(step.loops));
}

void TweenPlayer::Complete(const Object& target) {
  for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
    if (playing_[i] && playing_[i]->target == &target) Complete(*playing_[i]);
  }
}

void TweenPlayer::Complete(TweenState& tween) {
  constexpr double kPastEveryEnd = 1e12;
  // An onUpdate that completes its own tween comes back here, and the mark stops the recursion.
  if (!tween.IsPlaying() || tween.loops == kForever || std::exchange(tween.isCompleting, true)) return;
  Drive(tween, kPastEveryEnd);
  tween.isCompleting = false;
}

bool TweenPlayer::IsTweening(const Object& target) const {
  return std::ranges::any_of(playing_, [&](const TweenState* tween) {
    return tween && tween->target == &target && tween->IsPlaying();
  });
}

int TweenPlayer::PlayingCount() const {
  return static_cast<int>(
      std::ranges::count_if(playing_, [](const TweenState* tween) { return tween && tween->IsPlaying(); }));
}

// Callbacks start and kill tweens, so storage is only taken back once all of them have run.
void TweenPlayer::Advance(const Clock& clock) {
  // The count is taken first and slots are reached by index, because callbacks can push new tweens
  // and make the vector reallocate.
  for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
    TweenState* tween = playing_[i];
    if (!tween || tween->bornFrame == clock.Frame() || !tween->IsPlaying()) continue;
    Drive(*tween, tween->elapsed += clock.Delta(tween->timeBase));
  }
  for (std::size_t i = 0; i < playing_.size(); ++i) {
    if (playing_[i] && !playing_[i]->IsPlaying()) Recycle(*std::exchange(playing_[i], nullptr));
  }
  std::erase(playing_, nullptr);
}

void TweenPlayer::Clear() {
  playing_.clear();
  free_.clear();
  storage_.clear();
}

// A tween that fails stops, or it would fail again in every frame.
void TweenPlayer::Drive(TweenState& tween, double time) {
  try {
    // Callbacks inside Seek may have killed or completed the tween, so it is asked again before
    // onComplete. A finished step is marked only as played, so that the next loop of its sequence
    // can run it again.
    if (!Seek(tween, time) || !tween.IsPlaying()) return;
    (tween.sequence ? tween.hasPlayed : tween.isOver) = true;
    if (tween.onComplete) tween.onComplete();
  } catch (const std::exception& error) {
    // A step that fails stops alone, and stays stopped in later loops, since Rewind leaves isOver
    // as it is.
    tween.isOver = true;
    LogCaught(error, tween.target.Get());
  }
}

void TweenPlayer::Begin(TweenState& tween) {
  // Rewind does not reset this, so later loops reuse the start value, and the changes to `to` and
  // duration below are made once.
  tween.hasBegun = true;
  if (!tween.track.read) return;
  Vec4& to = tween.track.to;
  if (!tween.hasFrom) tween.from = tween.track.read();
  if (tween.isRelative) {
    to += tween.from;
  } else if (tween.track.isAngles) {
    // From 350 to 10 the end becomes 370, a turn of 20. Relative turns skip this, so a step of 360
    // stays a full turn.
    for (int axis = 0; axis < 3; ++axis) to[axis] = tween.from[axis] + DeltaAngle(tween.from[axis], to[axis]);
  }
  // Until here duration holds the speed: a distance of 10 at speed 5 takes 2 s.
  if (tween.isSpeedBased && tween.duration > 0) tween.duration = Distance(tween.from, to) / tween.duration;
}

// Shows the tween as it stands `time` after it was made; true when that is past its end.
bool TweenPlayer::Seek(TweenState& tween, double time) {
  time -= tween.delay;
  if (time < -kTimeTolerance) return false;
  if (!tween.hasBegun) Begin(tween);

  // Without a length, a finite tween counts as fully played, while an endless one stays in loop 0
  // and keeps showing its end.
  const double plays =
      tween.duration > 0 ? (time + kTimeTolerance) / tween.duration : std::max(tween.loops, 0);
  const bool isDone = tween.loops != kForever && plays >= tween.loops;
  // With 3 loops of 2 s, a time of 3.5 gives 1.75 plays: loop 1, share 0.75, which Yoyo shows as
  // 0.25.
  const int loop = isDone ? tween.loops - 1 : TruncateToInt(plays);
  // A long frame can pass whole loops. Each is played to its end first, so that the callbacks of
  // its steps are not lost.
  for (; tween.loopsDone < loop; ++tween.loopsDone) {
    ShowSteps(tween, tween.duration);
    Rewind(tween);
  }
  // The tolerance can push plays into the next loop a little early, which would make the share
  // negative.
  const double share = isDone || tween.duration == 0 ? 1 : std::max(time / tween.duration - loop, 0.0);
  Show(tween, tween.loop == Loop::Yoyo && loop % 2 == 1 ? 1 - share : share);
  return isDone;
}

void TweenPlayer::Show(TweenState& tween, double share) {
  if (tween.track.write) {
    const float way = Eased(tween.ease, static_cast<float>(share));
    // The end is written as given, free of rounding. The lerp is unclamped because back and
    // elastic curves leave the range 0 to 1.
    tween.track.write(way == 1 ? tween.track.to : LerpUnclamped(tween.from, tween.track.to, way));
  } else {
    ShowSteps(tween, share * tween.duration);
  }
  if (tween.onUpdate && tween.IsPlaying()) tween.onUpdate();
}

void TweenPlayer::ShowSteps(TweenState& sequence, double time) {
  // A step's end is a sum of floats, and can lie a hair past the end of its sequence.
  if (time >= sequence.duration) time += 1;
  // Steps run in the order they were put in, not by start time; the index allows for callbacks
  // that add more.
  for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
    TweenState& step = *sequence.steps[i];
    if (!step.hasPlayed && step.IsPlaying()) Drive(step, time);
  }
}

void TweenPlayer::Rewind(TweenState& sequence) {
  for (TweenState* step : sequence.steps) {
    step->hasPlayed = false;
    step->loopsDone = 0;
    Rewind(*step);
  }
}

void TweenPlayer::Recycle(TweenState& tween) {
  // Steps go first, since the reset below empties the list that leads to them.
  for (TweenState* step : tween.steps) Recycle(*step);
  // Cuts off old handles before the state is reused. Life lies outside TweenPlan, so the reset
  // does not touch it.
  tween.life.Renew();
  static_cast<TweenPlan&>(tween) = {};
  free_.push_back(&tween);
}

}  // namespace engine
