/*
 * Books wins and losses into an arena's record while it is open and not completed, and picks the
 * look that goes with an arena's index.
 */
#include "menu/arenas/ArenaRules.h"

#include "engine/base/Format.h"

namespace game {

ArenaSave& RecordOf(DataArenaMM& arenas, int numberArena) {
  ArenaSave* record = arenas.Get_ArenaSave(numberArena);
  if (!record) throw KeyNotFoundError("no record of arena " + KeyText(numberArena));
  return *record;
}

bool CompletesWith(const ArenaSave& record, const ArenaTable& arena) {
  return record.isOpen && !record.isComplete &&
         record.countCurrentCup + arena.countCup_win >= arena.countCup_max;
}

bool BookArenaWin(ArenaSave& record, const ArenaTable& arena) {
  if (!record.isOpen || record.isComplete) return false;
  // Asked before the cups are added, because CompletesWith adds this win itself: 90 cups, 10 for
  // the win and a bar of 100 make it true. Afterwards the win would count twice.
  const bool completes = CompletesWith(record, arena);
  record.countCurrentCup += arena.countCup_win;
  return record.isComplete = completes;
}

void BookArenaLoss(ArenaSave& record, const ArenaTable& arena) {
  if (record.isOpen && !record.isComplete)
    record.countCurrentCup = std::max(0, record.countCurrentCup - arena.countCup_loss);
}

void ShowLookOf(int indexArena, const ArenaLooks& looks) {
  constexpr std::array kLookOrder{0, 2, 1, 3};
  // A negative index must stop here: the unsigned remainder below would turn -1 into 3 and show
  // the last look.
  if (indexArena < 0) throw OutOfRangeError("indexArena");
  // Index 5 leaves remainder 1, which picks looks[2].
  const Ref<Node>& shown = looks[kLookOrder[indexArena % kLookOrder.size()]];
  for (const Ref<Node>& look : looks) look->SetActive(look == shown);
}

std::string ArenaTitle(int numberArena) { return Format("Arena {0}", numberArena); }

}  // namespace game
