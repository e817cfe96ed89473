/*
 * Advances the running players in the Animation phase and poses their parts in the Drawing phase.
 * A play points to a binding, which turns the clip's tracks into indexes of parts, and a part adds
 * up the weighted values of the plays on top of its rest pose. The latest play sits at the back of
 * the list: fades, speed and the end event go by that place.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/runtime/Runtime.h"

namespace engine {

class ClipSystem : public System {
 public:
  Roster<ClipPlayer> players;

  void Run(Phase phase) override {
    if (phase == Phase::Animation) Advance(DeltaTime());
    if (phase != Phase::Drawing) return;
    for (ClipPlayer* player : players) player->PoseParts();
  }

 private:
  void Advance(float seconds) {
    ended_.clear();
    for (ClipPlayer* player : players) {
      player->Advance(seconds);
      if (player->isEndDue_) ended_.push_back(player);
    }
    // Callbacks run after the walk, since one may disable a player and so change the roster.
    for (ClipPlayer* player : ended_) Guarded(*player, [&] { player->RaiseEndEvent(); });
  }

  std::vector<ClipPlayer*> ended_;
};

ClipPlayer::ClipPlayer() : running_(TheRuntime().Use<ClipSystem>().players, *this) {}

ClipPlayer& ClipPlayer::Play(const SharedClip& clip, float fadeSeconds) {
  const auto going = std::find_if(plays_.rbegin(), plays_.rend(), [&](const Playback& play) {
    return play.clip == clip.get() && !play.HasEnded();
  });
  if (going == plays_.rend()) return Restart(clip, fadeSeconds);
  // Moves the play to the back and keeps the others in order; its progress and weight stay.
  std::rotate(std::prev(going.base()), going.base(), plays_.end());
  return FadeInLatest(fadeSeconds).SetSpeed(1);
}

ClipPlayer& ClipPlayer::Restart(const SharedClip& clip, float fadeSeconds) {
  // Bind throws before anything is pushed, and the binding's shared pointer keeps the raw clip
  // pointer valid.
  plays_.push_back({clip.get(), Bind(clip)});
  return FadeInLatest(fadeSeconds);
}

ClipPlayer& ClipPlayer::SetSpeed(float speed) {
  if (!(speed >= 0)) throw OutOfRangeError("a clip cannot play backwards");
  if (!plays_.empty()) plays_.back().speed = speed;
  return *this;
}

ClipPlayer& ClipPlayer::OnEnd(const Object& owner, std::function<void()> callback) {
  endOwner_ = owner.lifetime();
  onEnd_ = std::move(callback);
  return *this;
}

void ClipPlayer::Stop() {
  plays_.clear();
  isEndDue_ = false;
  onEnd_ = nullptr;
}

int ClipPlayer::Bind(const SharedClip& clip) {
  if (!clip) throw MissingObjectError("there is no clip to play");
  const auto index = std::ranges::find(bindings_, clip, &Binding::clip) - bindings_.begin();
  if (index == std::ssize(bindings_)) {
    Binding binding{clip};
    for (const Clip::Track& track : clip->Tracks()) binding.partOfTrack.push_back(PartAt(track.path));
    bindings_.push_back(std::move(binding));
  }
  return static_cast<int>(index);
}

int ClipPlayer::PartAt(const std::string& path) {
  Node* child = node().FindChild(path);
  if (!child) throw MissingObjectError(node().Describe() + " has no part " + KeyText(path));
  const auto known = std::ranges::find_if(parts_, [&](const Part& part) { return part.node == child; });
  const auto index = known - parts_.begin();
  // The rest pose is taken when a clip first names the part. Later clips reuse the entry, so a
  // pose that a clip has moved is not mistaken for rest.
  if (known == parts_.end()) parts_.push_back({child, child->LocalPose()});
  return static_cast<int>(index);
}

ClipPlayer& ClipPlayer::FadeInLatest(float fadeSeconds) {
  isEndDue_ = false;
  // The old end event is dropped, so OnEnd has to follow Play or Restart.
  onEnd_ = nullptr;
  fadeRate_ = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
  if (fadeRate_ == 0) Fade(1);
  return *this;
}

// The earlier plays give up, each by its share, what the latest gains.
void ClipPlayer::Fade(float gain) {
  constexpr float kFaintest = 1e-3f;
  Playback& latest = plays_.back();
  const float lacking = 1 - latest.weight;
  // With the latest at 0.4 and a gain of 0.3, it lacks 0.6, so an earlier play keeps half: 0.6
  // becomes 0.3 while the latest reaches 0.7, and the sum stays 1. A gain that covers the lack
  // leaves the others nothing.
  const float kept = gain < lacking ? 1 - gain / lacking : 0;
  latest.weight = std::min(latest.weight + gain, 1.f);
  const auto earlier = std::span(plays_).first(plays_.size() - 1);
  for (Playback& play : earlier) play.weight *= kept;
  const auto isSpent = [](const Playback& play) { return play.weight < kFaintest; };
  plays_.erase(std::remove_if(plays_.begin(), plays_.end() - 1, isSpent), plays_.end() - 1);
}

// True when it reaches the clip's end.
bool ClipPlayer::Playback::Advance(float seconds) {
  if (HasEnded()) return false;
  progress += seconds * speed / clip->Seconds();
  if (progress + kTimeTolerance < 1) return false;
  // Lifted to 1 first, since the tolerance can let a loop end slightly early; 1.25 wraps to 0.25.
  progress = clip->IsLooping() ? Repeat(std::max(progress, 1.f), 1) : 1;
  return true;
}

void ClipPlayer::Advance(float seconds) {
  if (plays_.empty()) return;
  bool hasLatestEnded = false;
  // The last assignment wins, so just the latest play can raise the end event.
  for (Playback& play : plays_) hasLatestEnded = play.Advance(seconds);
  isEndDue_ = hasLatestEnded && onEnd_;
  if (plays_.back().weight < 1) Fade(seconds * fadeRate_);
}

void ClipPlayer::RaiseEndEvent() {
  // An earlier callback in this frame may have stopped or restarted this player, which clears the
  // flag.
  if (!std::exchange(isEndDue_, false)) return;
  // Taken out before the call, so the callback can start a play with an end event of its own.
  const std::function<void()> callback = std::exchange(onEnd_, nullptr);
  if (endOwner_) callback();
}

void ClipPlayer::AddToParts(const Playback& play) {
  const std::vector<int>& partOfTrack = bindings_[play.binding].partOfTrack;
  for (std::size_t i = 0; const Clip::Track& track : play.clip->Tracks()) {
    Part& part = parts_[partOfTrack[i++]];
    const Vec3 value = track.channel.Evaluate(play.progress);
    switch (track.property) {
      case Clip::Property::Offset: part.offset += value * play.weight; break;
      case Clip::Property::Angles: part.angles += value * play.weight; break;
      // A factor of 1 is no change, so the difference counts: 1.5 at weight 0.5 adds 0.25.
      case Clip::Property::Scale: part.growth += (value - kOne) * play.weight; break;
    }
  }
}

void ClipPlayer::PoseParts() {
  for (Part& part : parts_) part.offset = part.angles = part.growth = kZero;
  for (const Playback& play : plays_) AddToParts(play);
  for (const Part& part : parts_) {
    if (!part.node) continue;
    part.node->SetLocalPosition(part.rest.position + part.offset)
        .SetLocalRotation(part.angles == kZero ? part.rest.rotation : part.rest.rotation * Euler(part.angles))
        .SetLocalScale(part.rest.scale * (kOne + part.growth));
  }
}

}  // namespace engine
