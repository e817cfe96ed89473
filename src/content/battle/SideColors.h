#pragma once

#include "battle/attacks/Combatant.h"
#include "content/models/Materials.h"

namespace game {

// Lets those renderers of a unit or a building show its side and level.
inline void WireSideColors(Combatant& combatant, const std::vector<MeshRenderer*>& renderers) {
  combatant.myMeshRendererS.assign(renderers.begin(), renderers.end());
  combatant.myMaterial_my = SideMaterials(true);
  combatant.myMaterial_enemy = SideMaterials(false);
}

}  // namespace game
