// The look of everything that the pool lends: particle bursts, projectiles, roots and spores.
#pragma once

#include "engine/scene/Node.h"
#include "framework/Namespaces.h"
#include "framework/pools/PoolManager.h"

namespace game {

// Adds children only, so the node's own pose is the caller's. Bursts are over within a second of
// unscaled time; the area blast has radius 1. Projectiles fly at chest height above their node, with
// their tail towards its +y. Throws KeyNotFoundError for `not_`.
void AddEffectLook(Node& node, TypePool kind);

}  // namespace game
