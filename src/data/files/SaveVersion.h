// The gate in front of every save file. While the preferences hold no save version, or another one,
// each store ignores its files and writes fresh data over them as it loads. Preferences that were there
// and damaged are no other version: the stores read their files, and the version is written again.
#pragma once

namespace game {

inline constexpr int kSaveVersion = 67;

bool IsSaveVersionCurrent();
// Only once every store has loaded: a later one would trust the files of another version.
void MarkSaveVersionCurrent();

}  // namespace game
