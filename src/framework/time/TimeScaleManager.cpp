/*
 * Rebuilds the product from 1 on every begin and end instead of dividing a factor out, so a scale
 * of 0 can be undone. Requests of 0.5 and 0.5 give 0.25.
 */
#include "framework/time/TimeScaleManager.h"

#include "engine/runtime/Runtime.h"
#include "framework/utilities/ListExtensions.h"

namespace Kernova {

void TimeScaleManager::BeginTimeScale(TimeScaleHandle& handle, float scale) {
  static_cast<ITimeScaleHandleInternal&>(handle).Init(scale);
  handles.emplace_back(handle);
  Recompute();
}

void TimeScaleManager::EndTimeScale(TimeScaleHandle& handle) {
  handles = ArrayExtensions::Remove(std::move(handles), handle);
  static_cast<ITimeScaleHandleInternal&>(handle).Reset();
  Recompute();
}

void TimeScaleManager::Recompute() {
  float factor = 1;
  for (const Ref<TimeScaleHandle>& handle : handles) {
    // A handle destroyed with its request open no longer counts.
    if (handle) factor *= handle->Scale();
  }
  TheRuntime().clock().timeScale = factor;
}

}  // namespace Kernova
