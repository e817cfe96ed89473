// Plays vibration presets, unless the player has switched them off. It opens the platform's haptics
// when it is created and closes them when it is disabled.
#pragma once

#include "engine/platform/Platform.h"
#include "framework/services/AbstractService.h"

namespace Kernova {

class IVibroManager {
 public:
  virtual void Vibro(HapticPreset presetType) = 0;

 protected:
  ~IVibroManager() = default;
};

class VibroManager : public AbstractService<IVibroManager>, public IVibroManager {
 public:
  void Vibro(HapticPreset presetType) override;

  void OnCreate() override;
  void OnDisable() override;
};

}  // namespace Kernova
