// A movement of a model's parts, relative to the poses they were built in. It names the parts by
// their paths below the node that plays it, so one clip serves every model with those parts:
//
//   const SharedClip kChop = Clip::Once(0.6f)
//       .Turn("Body/Arm", {{0, kZero}, {0.4f, {-120, 0, 0}}, {0.6f, {30, 0, 0}, Ease::InQuad}, {1, kZero}})
//       .Move("Body", [](float t) { return kUp * 0.02f * Wave(t); });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"

namespace engine {

// Swings from 0 to 1, to -1 and back while t goes from 0 to 1.
inline float Wave(float t) { return std::sin(2 * kPi * t); }

// Keys or a function. Its time runs from 0 to 1 over the clip, whatever the clip's length.
class Channel {
 public:
  Channel(std::initializer_list<Keyframes<Vec3>::Key> keys)
      : valueAt_([frames = Keyframes<Vec3>(keys)](float t) { return frames.Evaluate(t); }) {}
  template <std::invocable<float> Function>
  Channel(Function function) : valueAt_(std::move(function)) {}

  Vec3 Evaluate(float t) const { return valueAt_(t); }

 private:
  std::function<Vec3(float)> valueAt_;
};

class Clip;
using SharedClip = std::shared_ptr<const Clip>;

class Clip {
 public:
  enum class Property { Offset, Angles, Scale };

  struct Track {
    std::string path;
    Property property;
    Channel channel;
  };

  // Holds its last pose when it has ended. Both throw OutOfRangeError unless the length is positive.
  static Clip Once(float seconds) { return {seconds, false}; }
  static Clip Looping(float seconds) { return {seconds, true}; }

  // Tracks of one part add up.
  Clip& Move(std::string path, Channel offset);
  // Euler angles about the part's own axes.
  Clip& Turn(std::string path, Channel degrees);
  Clip& Scale(std::string path, Channel factor);

  operator SharedClip() const { return std::make_shared<const Clip>(*this); }

  float Seconds() const { return seconds_; }
  bool IsLooping() const { return isLooping_; }
  const std::vector<Track>& Tracks() const { return tracks_; }

 private:
  Clip(float seconds, bool isLooping);

  float seconds_;
  bool isLooping_;
  std::vector<Track> tracks_;
};

}  // namespace engine
