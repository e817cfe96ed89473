// The land around the board: each fraction's ground, the scenery that frames both layouts of a match,
// and the light.
#pragma once

#include "data/Kinds.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "framework/Namespaces.h"

namespace game {

// Adds the child "Ground", with its Sunlight, to a node at the world's origin. It may also be called
// while the scene runs. A fraction without a land of its own gets the meadow.
Node& AddGround(Node& parent, TypeFraction fraction);

// For the camera's background.
Color GroundColor(TypeFraction fraction);

}  // namespace game
