// Scenes that show the game's models side by side, for the gallery and for judging them by eye. Each
// brings its own camera and light, and fits a portrait screen.
#pragma once

#include "data/Kinds.h"
#include "engine/scene/Template.h"

namespace playtest {

using game::TypeFraction;

// A row for each kind, with its three levels for the player and then for the opponent.
engine::Template UnitSheet();
engine::Template BuildingSheet();

engine::Template PortraitSheet();

// A fraction's land with both halves of a board in mid-match, as the match's camera sees it.
engine::Template GroundSheet(TypeFraction fraction, bool isBattleLayout);

}  // namespace playtest
