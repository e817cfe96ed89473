#pragma once

#include "data/Kinds.h"
#include "engine/scene/Template.h"
#include "framework/Namespaces.h"

namespace game {

// A unit ready for UnitOne::Init: its body, its states and its model.
Template UnitTemplate(TypeUnit type);

}  // namespace game
