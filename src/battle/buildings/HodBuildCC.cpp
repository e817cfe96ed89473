/*
 * States keep a reference to their building, and the machine starts in HodBuild_Begin.
 */
#include "battle/buildings/HodBuildCC.h"

#include "battle/buildings/BuildOne.h"

namespace game {

void HodBuild::Init(BuildOne& buildOne1) { buildOne = buildOne1; }

void HodBuildCC::Init(BuildOne& buildOne1) { Begin<HodBuild_Begin>(buildOne1); }

}  // namespace game
