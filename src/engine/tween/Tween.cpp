/*
 * Writes settings straight into the player's pooled state, which a handle reaches through State()
 * and loses once that state is recycled. Sequence calls build the time line by moving
 * lastStepStart and duration, and pass steps to the player's Nest. Nest reads a step's delay,
 * duration and loops just once, so those must be set before.
 */
#include "engine/tween/Tween.h"

#include "engine/runtime/Runtime.h"

namespace engine {

Tween::Tween(TweenState& state) : state_(&state), lifetime_(state.life.Watch()) {}

Tween Tween::SetEase(Ease ease) const {
  if (TweenState* tween = State()) tween->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (TweenState* tween = State()) tween->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  if (TweenState* tween = State()) {
    // Timers have no write function either, so they refuse Yoyo too.
    if (loop == Loop::Yoyo && !tween->track.write)
      throw InvalidOperationError("a sequence cannot run backwards");
    // A count of 0 becomes 1 and any negative one means endless, so loops is never 0.
    tween->loops = count < 0 ? kForever : std::max(count, 1);
    tween->loop = loop;
  }
  return *this;
}

Tween Tween::SetRelative() const {
  if (TweenState* tween = State()) tween->isRelative = true;
  return *this;
}

Tween Tween::SetSpeedBased() const {
  if (TweenState* tween = State()) tween->isSpeedBased = true;
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (TweenState* tween = State()) tween->timeBase = TimeBase::Unscaled;
  return *this;
}

Tween Tween::OwnedBy(const Object& owner) const {
  if (TweenState* tween = State()) tween->owner = owner.lifetime();
  return *this;
}

Tween Tween::FromValue(const Vec4& value) const {
  // The write reaches into the target, so IsPlaying is asked and not just State: a state can
  // outlast its target until the player next tidies up.
  if (IsPlaying() && state_->track.write) {
    state_->from = value;
    state_->hasFrom = true;
    state_->track.write(value);
  }
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (TweenState* tween = State()) tween->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (TweenState* tween = State()) tween->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsPlaying() const { return State() && state_->IsPlaying(); }

void Tween::Kill() const {
  // Only a mark: Advance takes the storage back later, so a callback can kill the tween that is
  // being driven.
  if (TweenState* tween = State()) tween->isOver = true;
}

void Tween::Complete() const {
  if (TweenState* tween = State()) TweenPlayer::Complete(*tween);
}

Sequence::Sequence(const Object& owner) : Tween(TheRuntime().tweens().Start(owner, {}, 0)) {}

Sequence Sequence::Append(Tween tween) const {
  if (TweenState* sequence = State()) sequence->lastStepStart = sequence->duration;
  return Join(tween);
}

// After appending 1 s and then 2 s, lastStepStart is 1 and duration 3: Join places its tween at 1,
// Append at 3.
Sequence Sequence::Join(Tween tween) const { return State() ? Insert(state_->lastStepStart, tween) : *this; }

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
  if (State() && tween.State()) TheRuntime().tweens().Nest(*tween.state_, *state_, atSeconds);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (TweenState* sequence = State()) {
    sequence->lastStepStart = sequence->duration;
    sequence->duration += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (!IsPlaying()) return *this;
  // A step of no length, which completes when the time line reaches it.
  return Append(TheRuntime().tweens().Start(*state_->target, {}, 0).OnComplete(std::move(callback)));
}

}  // namespace engine
