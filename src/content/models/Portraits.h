// The pictures of unit and building cards: the card's own model, in the player's colours.
#pragma once

#include "data/Kinds.h"
#include "engine/picture/Sprite.h"
#include "framework/Namespaces.h"

namespace game {

// Whether the card makes a unit or a building.
bool HasPortrait(TypeCard card);
// Throws KeyNotFoundError for a card that has none.
Sprite CardPortrait(TypeCard card);

}  // namespace game
