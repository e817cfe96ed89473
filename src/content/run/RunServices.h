// What lives for the whole run, outside the scenes: the stores, the scene loader and its curtain.
#pragma once

#include "content/tables/Tables.h"
#include "engine/scene/Layers.h"

namespace game {

Template RunServices(Tables tables);

// The physics layers "CellOne", "CellDel", "UnitMy" and "UnitEnemy".
void DefineLayers(Layers& layers);

Template BeginScene();

}  // namespace game
