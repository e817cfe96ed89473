// What a runtime needs of the machine it runs on. The app hands it the real one; tests and the
// playtest tool hand it a VirtualPlatform. The host owns it, and it outlives the runtime.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/platform/Files.h"
#include "engine/platform/Publisher.h"

namespace engine {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

// The machine's UTC time, in ticks of 100 ns since the start of the year 1.
std::int64_t SystemUtcTicks();

// The codes of the haptics presets as the platform's library numbers them.
enum class HapticPreset { Selection = 0, Success = 1, MediumImpact = 5, SoftImpact = 8 };

class Platform {
 public:
  virtual ~Platform() = default;

  // In pixels; fixed for a run.
  virtual Vec2i ScreenSize() const = 0;
  virtual std::uint64_t RandomSeed() const = 0;
  virtual std::int64_t UtcTicks() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  // Whether the audio system should look for a sound device.
  virtual bool WantsSound() const = 0;

  virtual Files& files() = 0;
  virtual Publisher& publisher() = 0;

  // Presets play only while the haptics are open.
  virtual void SetHapticsOpen(bool isOpen) = 0;
  virtual void PlayHaptic(HapticPreset preset) = 0;

  // A text field took or lost the focus.
  virtual void SetTextEntry(bool isOn) = 0;

  virtual void WriteLog(LogLevel level, std::string_view message) { WriteToStandardError(level, message); }
};

}  // namespace engine
