// Plays the haptic presets on the machine's first device that can rumble, and does nothing where there
// is none. The platform holds one while the haptics are open.
#pragma once

#include <memory>

#include "engine/platform/Platform.h"

namespace engine {

class Rumble {
 public:
  Rumble();
  ~Rumble();

  void Play(HapticPreset preset) const;

 private:
  struct Device;

  bool isStarted_;
  std::unique_ptr<Device> device_;
};

}  // namespace engine
