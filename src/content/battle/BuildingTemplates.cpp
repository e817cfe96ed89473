#include "content/battle/BuildingTemplates.h"

namespace game {

Template BuildingTemplate(TypeBuild) {
  return {"Building", [](Node&) {}};
}

}  // namespace game
