// The player's three settings: their keys in the preferences and what holds until they are set. The
// settings window writes them; the sound and haptics services follow them.
#pragma once

#include "engine/runtime/Runtime.h"
#include "framework/Namespaces.h"

namespace Kernova {

template <class T>
struct Setting {
  const char* key;
  T fallback;

  T Get() const { return TheRuntime().preferences().Get(key, fallback); }
  void Set(T value) const { TheRuntime().preferences().Set(key, value); }
  void Draft(T value) const { TheRuntime().preferences().Draft(key, value); }
};

inline constexpr Setting<float> SETTING_soundFX{"SETTING_soundFX", 0.9f};
inline constexpr Setting<float> SETTING_music{"SETTING_music", 0.35f};
// 1 is on.
inline constexpr Setting<int> SETTING_vibro{"SETTING_vibro", 1};

}  // namespace Kernova
