// The pictures of unit and building cards: the card's own model, in the player's colours.
#pragma once

#include "data/Kinds.h"
#include "engine/picture/Sprite.h"
#include "framework/Namespaces.h"

namespace game {

// Throws KeyNotFoundError for a card that makes neither a unit nor a building.
Sprite CardPortrait(TypeCard card);

}  // namespace game
