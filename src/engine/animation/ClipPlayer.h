// Plays clips on the parts below its node, and cross-fades between them, on scaled time and while
// it is running. A frame only advances its clocks; the parts are posed when a picture is made, so no
// rule may depend on where a clip has put them.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/base/Roster.h"
#include "engine/scene/Node.h"

namespace engine {

class ClipPlayer : public Component {
 public:
  ClipPlayer();

  // Both start a new play, at speed 1 and without an end event. They throw MissingObjectError for no
  // clip, or for one that names a part the model lacks.

  // A clip that is still playing or fading out goes on from where it is, and needs only the share of
  // the fade that it lacks in weight.
  ClipPlayer& Play(const SharedClip& clip, float fadeSeconds = 0);
  // Always from the beginning; an earlier play of the same clip fades out like any other.
  ClipPlayer& Restart(const SharedClip& clip, float fadeSeconds = 0);

  // These two belong to the latest play:  player.Restart(attack, 0.1f).SetSpeed(3).OnEnd(*this, ...);
  ClipPlayer& SetSpeed(float speed);
  // Called once, when the clip reaches its end; never if another play or Stop comes first, or if the
  // owner is gone.
  ClipPlayer& OnEnd(const Object& owner, std::function<void()> callback);

  // The parts go back to rest.
  void Stop();

  // The clip of the latest play; null when stopped.
  const Clip* Current() const { return plays_.empty() ? nullptr : plays_.back().clip; }
  // False once a clip that does not loop has ended.
  bool IsPlaying() const { return !plays_.empty() && !plays_.back().HasEnded(); }
  // How far through the current clip it is, 0 to 1.
  float Progress() const { return plays_.empty() ? 0 : plays_.back().progress; }

  void OnEnable() override { running_.Take(); }
  void OnDisable() override { running_.Leave(); }

 private:
  friend class ClipSystem;

  struct Part {
    Ref<Node> node;
    Pose rest;
    Vec3 offset, angles, growth;  // summed over the plays, by weight
  };

  struct Binding {
    SharedClip clip;
    std::vector<int> partOfTrack;
  };

  struct Playback {
    const Clip* clip;
    int binding;
    float progress = 0;
    float speed = 1;
    float weight = 0;

    bool HasEnded() const { return progress >= 1; }
    bool Advance(float seconds);
  };

  int Bind(const SharedClip& clip);
  int PartAt(const std::string& path);
  ClipPlayer& FadeInLatest(float fadeSeconds);
  void Fade(float gain);
  void Advance(float seconds);
  void RaiseEndEvent();
  void AddToParts(const Playback& play);
  void PoseParts();

  std::vector<Playback> plays_;  // the latest last
  float fadeRate_ = 0;
  bool isEndDue_ = false;
  Lifetime endOwner_;
  std::function<void()> onEnd_;
  std::vector<Binding> bindings_;
  std::vector<Part> parts_;
  Roster<ClipPlayer>::Seat running_;
};

}  // namespace engine
