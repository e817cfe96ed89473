// Frame time, in seconds. Scaled time is the game's and follows the time scale; unscaled time does not.
// The runtime owns the clock and advances it once a frame.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

enum class TimeBase { Scaled, Unscaled };

inline constexpr float kPhysicsStep = 1.f / 60;
inline constexpr float kLongestFrame = 0.1f;
// Frame times are floats and add up a hair short: sixty sixtieths must count as a second.
inline constexpr double kTimeTolerance = 1e-5;

class Clock {
 public:
  float timeScale = 1;

  std::uint64_t Frame() const { return frame_; }
  float Delta(TimeBase base = TimeBase::Scaled) const { return Of(base).delta; }
  double Time(TimeBase base = TimeBase::Scaled) const { return Of(base).time; }

  void Advance(float seconds) {
    ++frame_;
    unscaled_.Advance(std::clamp(seconds, 0.f, kLongestFrame));
    scaled_.Advance(unscaled_.delta * std::max(timeScale, 0.f));
  }

 private:
  struct Line {
    float delta = 0;
    double time = 0;

    void Advance(float seconds) { time += delta = seconds; }
  };

  const Line& Of(TimeBase base) const { return base == TimeBase::Scaled ? scaled_ : unscaled_; }

  std::uint64_t frame_ = 0;
  Line scaled_, unscaled_;
};

}  // namespace engine
