// The whole game, as the app and the playtest tool start it.
#pragma once

#include "engine/runtime/Runtime.h"
#include "framework/Namespaces.h"

namespace game {

// Loads the tables, sets up the services of the run and the three scenes, and loads the first.
// Throws, with a message for the player, when the game cannot start.
void StartGame(Runtime& runtime);

}  // namespace game
