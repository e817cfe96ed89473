#pragma once

#include "data/Kinds.h"
#include "engine/scene/Template.h"
#include "framework/Namespaces.h"

namespace game {

// A building ready for BuildOne::Init: its states and a model for each level.
Template BuildingTemplate(TypeBuild type);

}  // namespace game
