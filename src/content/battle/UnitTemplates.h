#pragma once

#include "data/Kinds.h"
#include "engine/scene/Template.h"
#include "framework/Namespaces.h"

namespace game {

Template UnitTemplate(TypeUnit);

}  // namespace game
