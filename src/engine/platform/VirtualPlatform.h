// A platform without a machine behind it, for tests and tools: its UTC clock moves only with the
// frames, its files lie in memory unless it is given others, and it remembers what it was asked to do.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class Runtime;

class VirtualPlatform : public Platform {
 public:
  static constexpr int kFramesPerSecond = 60;

  Vec2i screenSize{540, 1170};
  std::uint64_t seed = 1;
  std::int64_t utcTicks = SystemUtcTicks();
  bool isNetworkReachable = true;
  // Replace it before the runtime is made.
  std::unique_ptr<Files> dataFiles = std::make_unique<MemoryFiles>();

  bool areHapticsOpen = false;
  std::vector<HapticPreset> playedHaptics;
  bool isTextEntryOn = false;

  // Runs one frame of virtual time.
  void StepFrame(Runtime& runtime);
  // Runs as many as come nearest to `seconds`.
  void Step(Runtime& runtime, double seconds);

  Vec2i ScreenSize() const override { return screenSize; }
  std::uint64_t RandomSeed() const override { return seed; }
  std::int64_t UtcTicks() const override { return utcTicks; }
  bool IsNetworkReachable() const override { return isNetworkReachable; }
  bool WantsSound() const override { return false; }
  Files& files() override { return *dataFiles; }
  Publisher& publisher() override { return publisher_; }
  void SetHapticsOpen(bool isOpen) override { areHapticsOpen = isOpen; }
  void PlayHaptic(HapticPreset preset) override;
  void SetTextEntry(bool isOn) override { isTextEntryOn = isOn; }

 private:
  LocalPublisher publisher_;
};

}  // namespace engine
