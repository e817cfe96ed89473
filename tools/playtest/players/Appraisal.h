// How an attentive person sizes up a position from the texts of cards and laws. It is an estimate and
// no copy of the rules: it knows nothing of formations, of chance or of the opponent.
#pragma once

#include "playtest/players/Position.h"

namespace playtest {

// The army's strength a few turns from now, plus what gold and free cells will add to it. A fresh group
// of units is worth about 20, and two of them twice that.
float Worth(const Position& position);

// The position that the player expects after a card on a plot that takes it, or after a law.
Position After(Position position, const game::CardTable& card, int plot);
Position After(Position position, game::TypeLaw law);

}  // namespace playtest
