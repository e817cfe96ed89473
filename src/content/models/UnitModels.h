// How the ten units look and move. A model stands on the board at its node's origin and faces the
// node's +y; all units of a kind share their meshes and clips.
#pragma once

#include <vector>

#include "data/Kinds.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Namespaces.h"

namespace game {

struct UnitClips {
  SharedClip idle, walk, run;
  SharedClip attack;  // timed for three times its speed
};

struct UnitModel {
  Node& look;  // the model and its shadow, at the unit's origin; scaled to draw both smaller
  Node& node;  // at the unit's origin, and free to be lifted onto a horse
  ClipPlayer& player;
  std::vector<MeshRenderer*> renderers;  // those that take a SideMaterial
  UnitClips clips;
};

// Adds the child "Look" with the model, in the player's first material, and a shadow that stays on the
// ground.
// Throws KeyNotFoundError for `not_`.
UnitModel AddUnitModel(Node& unit, TypeUnit type);

}  // namespace game
