// The face that every card shares: a frame in its fraction's colour, its picture, title and text, and a
// mark for what it makes. It carries a UI_Card, and is made with UI_Card::Create.
#pragma once

#include "data/Kinds.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "framework/Namespaces.h"

namespace game {

// In canvas units. For another size, scale the face or its place.
inline constexpr Vec2 kCardSize{100, 148};

Template CardFace();

// The fraction whose colours a card wears: the one whose numbers its kind bears, even when the card is
// dealt with no fraction's deck, so that the empty vial looks like the elves' cards it sits among. A kind
// numbered in no fraction's range wears its deck's.
TypeFraction KinOf(TypeCard card, TypeFraction deck);

}  // namespace game
