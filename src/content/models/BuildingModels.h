// How the sixteen buildings look at each of their three levels. A model stands on the board at its
// node's origin and shows its front to the camera; all buildings of a kind share their meshes.
#pragma once

#include <vector>

#include "data/Kinds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/Namespaces.h"

namespace game {

struct BuildingModel {
  std::vector<Node*> levels;             // the lowest first; each serves both sides
  std::vector<MeshRenderer*> renderers;  // those that take a SideMaterial, one for each level
};

// Adds a child for each level, in the player's materials and with only the first active, and a shadow.
// Throws KeyNotFoundError for `not_`.
BuildingModel AddBuildingModel(Node& building, TypeBuild type);

}  // namespace game
