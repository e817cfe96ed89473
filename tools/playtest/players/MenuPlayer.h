// Goes through the menu by touch, as a person does between two matches: watches the rewards, sees to
// the chests, upgrades what cards it can, and enters the highest arena it can pay for.
#pragma once

#include "playtest/players/Seat.h"

namespace playtest {

// From any other scene until the match scene is loaded.
void ReachNextMatch(Seat& seat);

// From any tab of the menu, with no window open, until the match scene is loaded; it sees to nothing else.
void EnterMatch(Seat& seat);

}  // namespace playtest
