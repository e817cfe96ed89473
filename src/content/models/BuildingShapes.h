// The mesh of each building at each level, with +y up and its front to +z. A look is built when first
// shown and shared by all that show it.
#pragma once

#include "data/Kinds.h"
#include "engine/render/Mesh.h"
#include "framework/Namespaces.h"

namespace game {

// How far a building is turned on its cell: a little short of facing the camera, so that a sunlit and a
// shaded wall show.
inline constexpr float kBuildingTurnDegrees = 200;

// The level counts from 1. Throws KeyNotFoundError for `not_`, OutOfRangeError for a level without a look.
SharedMesh ShapeOf(TypeBuild type, int level);

}  // namespace game
