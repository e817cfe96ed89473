// The colours by which a model tells whose it is and how far it has come: blue or red on its largest
// surface, and a plain, silver or gold trim. One mesh serves them all.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "framework/Namespaces.h"

namespace game {

inline constexpr int kLevelLooks = 3;

// The level counts from 1. Throws OutOfRangeError for one that has no look.
SharedMaterial SideMaterial(bool isMy, int level);
// One for each level, the lowest first.
std::vector<SharedMaterial> SideMaterials(bool isMy);

}  // namespace game
