// The meshes of each unit's four moving parts, and where they hinge. They are built once and shared.
#pragma once

#include "data/Kinds.h"
#include "engine/render/Mesh.h"
#include "framework/Namespaces.h"

namespace game {

enum class Manner { Swings, Shoots, Gallops };

struct UnitShape {
  SharedMesh body, arm, leg;  // a horse's arm is its neck, and each of its legs a pair
  Vec3 shoulder;
  Vec3 hip;  // of one leg; the other stands opposite
  float size;
  Manner manner;
};

// Throws KeyNotFoundError for `not_`.
const UnitShape& ShapeOf(TypeUnit type);

}  // namespace game
