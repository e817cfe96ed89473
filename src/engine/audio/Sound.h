// Sounds, the sources that play them and the listener that hears them. A source plays for its
// sound's length of unscaled time whether or not the machine has a sound device, so the game runs
// the same with and without one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Roster.h"
#include "engine/scene/Node.h"

namespace engine {

struct Sound {
  std::vector<std::int16_t> samples;  // one channel
  int sampleRate = 44100;

  double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

using SharedSound = std::shared_ptr<const Sound>;

// Stops when it is disabled or its node is switched off.
class SoundSource : public Component {
 public:
  SoundSource();

  SharedSound sound;  // read by Play
  bool isLooping = false;
  float volume = 1;  // 0 to 1
  // A positioned source fades evenly with its distance from the listener, to nothing at maxDistance.
  bool isPositioned = true;
  float maxDistance = 10;

  // From the beginning. Does nothing without a sound or while the source is not running.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_.IsTaken(); }

  void OnDisable() override { Stop(); }

 private:
  friend class Mixer;

  Roster<SoundSource>::Seat playing_;
  double length_ = 0;
  double played_ = 0;
  unsigned voice_ = 0;  // 0 while it plays unheard
};

// Where the sounds are heard from; usually on the camera. Of several, the last one enabled hears.
class SoundListener : public Component {
 public:
  SoundListener();

  void OnEnable() override { listening_.Take(); }
  void OnDisable() override { listening_.Leave(); }

 private:
  Roster<SoundListener>::Seat listening_;
};

}  // namespace engine
