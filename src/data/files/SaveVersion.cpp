#include "data/files/SaveVersion.h"

#include "data/files/SaveJournal.h"

namespace game {
namespace {

constexpr const char* kPreference = "VERSION_DATA_MAIN";

bool IsVersionWritten() { return TheRuntime().preferences().Get(kPreference, 0) == kSaveVersion; }

}  // namespace

// Damaged preferences lost the version with them, but not the saves, which are what they were.
bool IsSaveVersionCurrent() { return IsVersionWritten() || TheRuntime().preferences().WereDamaged(); }

void MarkSaveVersionCurrent() {
  if (IsVersionWritten()) return;
  TheRuntime().preferences().Draft(kPreference, kSaveVersion);
  SaveJournal::Of().WritePreferences();
}

}  // namespace game
