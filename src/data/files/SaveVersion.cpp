#include "data/files/SaveVersion.h"

#include "engine/runtime/Runtime.h"

namespace game {

constexpr const char* kPreference = "VERSION_DATA_MAIN";

bool IsSaveVersionCurrent() { return engine::TheRuntime().preferences().Get(kPreference, 0) == kSaveVersion; }

void MarkSaveVersionCurrent() {
  if (!IsSaveVersionCurrent()) engine::TheRuntime().preferences().Set(kPreference, kSaveVersion);
}

}  // namespace game
