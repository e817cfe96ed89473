#include "content/battle/UnitTemplates.h"

namespace game {

Template UnitTemplate(TypeUnit) {
  return {"Unit", [](Node&) {}};
}

}  // namespace game
