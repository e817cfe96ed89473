/*
 * Forwards a preset to the platform only while the vibration setting equals 1, reading it at each
 * call so that a change counts from the next request.
 */
#include "framework/haptics/VibroManager.h"

#include "framework/services/Settings.h"

namespace Kernova {

void VibroManager::Vibro(HapticPreset presetType) {
  if (SETTING_vibro.Get() == 1) TheRuntime().platform().PlayHaptic(presetType);
}

void VibroManager::OnCreate() { TheRuntime().platform().SetHapticsOpen(true); }

void VibroManager::OnDisable() {
  AbstractService::OnDisable();
  TheRuntime().platform().SetHapticsOpen(false);
}

}  // namespace Kernova
