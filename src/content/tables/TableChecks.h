// What the rules take for granted about the tables. Both throw TableError at the first fault.
#pragma once

#include "content/tables/Tables.h"

namespace game {

// Cards, units, buildings, upgrades, fractions and laws.
void CheckMatchTables(const Tables& tables);
// Arenas, chests, leagues, avatars and nicknames.
void CheckMenuTables(const Tables& tables);

}  // namespace game
