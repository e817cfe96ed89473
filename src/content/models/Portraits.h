#pragma once

#include "data/Kinds.h"
#include "engine/picture/Sprite.h"
#include "framework/Namespaces.h"

namespace game {

Sprite CardPortrait(TypeCard);

}  // namespace game
