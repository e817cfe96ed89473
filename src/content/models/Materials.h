// The colours by which a model tells whose it is and how far it has come: blue or red on its largest
// surface, and a plain, silver or gold trim. One mesh serves them all.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "framework/Namespaces.h"

namespace game {

inline constexpr int kLevelLooks = 3;

// The light that models are painted for, where up is +y. The sun stands to the camera's left, and low
// enough to brighten the walls and faces that the camera sees.
inline constexpr Lighting kDaylight{.towardsSun = {-0.5f, 0.68f, -0.56f},
                                    .sun = {0.55f, 0.48f, 0.35f},
                                    .sky = {0.64f, 0.69f, 0.78f},
                                    .ground = {0.76f, 0.74f, 0.8f}};

// The level counts from 1. Throws OutOfRangeError for one that has no look.
SharedMaterial SideMaterial(bool isMy, int level);
// One for each level, the lowest first.
std::vector<SharedMaterial> SideMaterials(bool isMy);

}  // namespace game
