#include "data/files/SaveVersion.h"

#include "data/files/SaveJournal.h"

namespace game {

constexpr const char* kPreference = "VERSION_DATA_MAIN";

bool IsSaveVersionCurrent() { return engine::TheRuntime().preferences().Get(kPreference, 0) == kSaveVersion; }

void MarkSaveVersionCurrent() {
  if (IsSaveVersionCurrent()) return;
  engine::TheRuntime().preferences().Draft(kPreference, kSaveVersion);
  SaveJournal::Of().WritePreferences();
}

}  // namespace game
