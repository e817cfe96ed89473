// The face that every card shares: a frame in its fraction's colour, its picture, title and text, and a
// mark for what it makes. It carries a UI_Card, and is made with UI_Card::Create.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "framework/Namespaces.h"

namespace game {

// In canvas units. For another size, scale the face or its place.
inline constexpr Vec2 kCardSize{100, 148};

Template CardFace();

}  // namespace game
