/*
 * Fills the window table in OnCreate; the other methods only read it.
 */
#include "framework/windows/WindManager.h"

#include "engine/tween/Tweens.h"

namespace Kernova {

void WindManager::CloseWind(TypeWind typeWind, float time) {
  if (time == 0) return Wind(typeWind).DoCloseWind();
  // The window is looked up when the delay ends, so an unknown identity fails only then, while a
  // time of 0 makes it fail at once.
  tween::DelayedCall(
      *this, time, [this, typeWind] { Wind(typeWind).DoCloseWind(); }, TimeBase::Unscaled);
}

bool WindManager::IsOpenAnyWind() const {
  return std::ranges::any_of(Dictionary_Type_Wind,
                             [](const auto& entry) { return entry.second->IsOpenWind(); });
}

void WindManager::OnCreate() {
  for (AbstractWind* wind : node().FindAllBelow<AbstractWind>()) {
    AddUnique(Dictionary_Type_Wind, wind->typeWind, wind);
    wind->Init();
  }
}

}  // namespace Kernova
