#include "engine/platform/VirtualPlatform.h"

#include "engine/runtime/Runtime.h"

namespace engine {

void VirtualPlatform::StepFrame(Runtime& runtime) {
  // A frame is no whole number of ticks, yet sixty of them must be a second exactly.
  const auto ticksAt = [](std::uint64_t frame) {
    return static_cast<std::int64_t>(frame) * kTicksPerSecond / kFramesPerSecond;
  };
  utcTicks += ticksAt(runtime.clock().Frame() + 1) - ticksAt(runtime.clock().Frame());
  runtime.Step(1.f / kFramesPerSecond);
}

void VirtualPlatform::Step(Runtime& runtime, double seconds) {
  for (int frames = RoundToInt(seconds * kFramesPerSecond); frames > 0; --frames) StepFrame(runtime);
}

void VirtualPlatform::PlayHaptic(HapticPreset preset) {
  if (areHapticsOpen) playedHaptics.push_back(preset);
}

}  // namespace engine
