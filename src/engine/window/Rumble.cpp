/*
 * Opens the first haptic device that accepts SDL's rumble setup and maps each preset to a strength
 * and a length. Without such a device, Play has no effect.
 */
#include "engine/window/Rumble.h"

#include <SDL.h>

namespace engine {
namespace {

struct Pulse {
  float strength;
  Uint32 milliseconds;
};

Pulse PulseOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::SoftImpact: return {0.3f, 40};
    case HapticPreset::MediumImpact: return {0.6f, 60};
    case HapticPreset::Selection: return {0.4f, 20};
    case HapticPreset::Success: return {0.8f, 160};
  }
  return {};
}

}  // namespace

struct Rumble::Device {
  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> haptic;
};

Rumble::Rumble() : isStarted_(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
  // SDL_NumHaptics is negative on failure, which ends the loop at once.
  for (int index = 0; isStarted_ && !device_ && index < SDL_NumHaptics(); ++index) {
    // A device that opens but cannot rumble is closed at the end of its turn.
    Device device{{SDL_HapticOpen(index), SDL_HapticClose}};
    if (device.haptic && SDL_HapticRumbleInit(device.haptic.get()) == 0) {
      device_ = std::make_unique<Device>(std::move(device));
    }
  }
}

Rumble::~Rumble() {
  // The device must close before its subsystem quits; left to the member's own destruction, it
  // would close afterwards.
  device_.reset();
  if (isStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Rumble::Play(HapticPreset preset) const {
  const Pulse pulse = PulseOf(preset);
  if (device_) SDL_HapticRumblePlay(device_->haptic.get(), pulse.strength, pulse.milliseconds);
}

}  // namespace engine
