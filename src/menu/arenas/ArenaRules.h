// What an arena pays and how it looks, for the pages, the windows and the sequences to agree on.
#pragma once

#include <array>

#include "data/arenas/DataArenaMM.h"
#include "data/config/ConfigMM.h"

namespace game {

// Throws KeyNotFoundError for an arena without a record.
ArenaSave& RecordOf(DataArenaMM& arenas, int numberArena);

inline int HammersForWin(const ArenaTable& arena) { return arena.Win_Gem * ConfigMM::X_gemToHamer; }
inline int KeysForLoss(const ArenaTable& arena) { return TruncateToInt(std::ceil(arena.Win_Key / 3.f)); }
inline int ExperienceForWin(bool isComplete) { return isComplete ? 10 : 20; }
inline int ExperienceForLoss(bool isComplete) { return isComplete ? 5 : 10; }

inline int GemsForCompletion(const ArenaTable& arena) { return arena.Win_Gem * 5; }
inline int HammersForCompletion(const ArenaTable& arena) {
  return GemsForCompletion(arena) * ConfigMM::X_gemToHamer;
}
inline int ChestForCompletion(const ArenaTable& arena) { return arena.Win_lvlChest + 1; }

// An open arena that is not completed yet gains its cups, and is completed once they fill its bar: true
// for the win that completes it, which CompletesWith tells beforehand.
bool BookArenaWin(ArenaSave& record, const ArenaTable& arena);
bool CompletesWith(const ArenaSave& record, const ArenaTable& arena);
// An open arena that is not completed loses cups, down to 0.
void BookArenaLoss(ArenaSave& record, const ArenaTable& arena);

// One object for each of kPlayableFractions, in that order.
using ArenaLooks = std::array<Ref<Node>, 4>;

// Shows the one look of an arena: Human, Orc, Elf, Greed, and round again.
void ShowLookOf(int indexArena, const ArenaLooks& looks);

std::string ArenaTitle(int numberArena);

}  // namespace game
