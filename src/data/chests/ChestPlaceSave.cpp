/*
 * Moves a chest place from one status to the next, where each step first checks the status it
 * starts from.
 */
#include "data/chests/ChestPlaceSave.h"

#include "engine/runtime/Runtime.h"

namespace game {

void ChestPlaceSave::AddChest(int lvlChest) {
  if (isHaveChest) return;
  *this = {.indexPlace = indexPlace,
           .isHaveChest = true,
           .have_lvlChest = lvlChest,
           .have_statusChest = StatusChest::closed};
}

void ChestPlaceSave::StartProcessOpen() {
  if (!Holds(StatusChest::closed)) return;
  have_statusChest = StatusChest::processOpen;
  have_timeStartOpen = engine::UtcTicks();
}

void ChestPlaceSave::Set_needOpen() {
  if (!Holds(StatusChest::processOpen)) return;
  have_statusChest = StatusChest::needOpen;
  have_timeStartOpen = 0;
}

// Every field but the index returns to its default; indexPlace is read before the assignment
// overwrites it.
void ChestPlaceSave::Set_empty() { *this = {.indexPlace = indexPlace}; }

}  // namespace game
