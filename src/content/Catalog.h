// What the names in the design tables stand for: the game's templates, pictures and portraits.
#pragma once

#include "content/tables/Tables.h"

namespace game {

TableSources Catalog();

}  // namespace game
