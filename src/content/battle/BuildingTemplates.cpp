/*
 * Returns a recipe that, each time a building is made, adds its component and states, then its
 * model, and wires the model's parts to the component.
 */
#include "content/battle/BuildingTemplates.h"

#include "battle/buildings/BuildOne.h"
#include "content/battle/SideColors.h"
#include "content/models/BuildingModels.h"

namespace game {

Template BuildingTemplate(TypeBuild type) {
  return {"Building", [type](Node& node) {
            auto& building = node.Add<BuildOne>();
            node.Add<HodBuildCC>();
            node.Add<HodBuild_Begin>();
            const BuildingModel model = AddBuildingModel(node, type);
            building.GOB_vizualS_my.assign(model.levels.begin(), model.levels.end());
            // Both sides use the same model nodes; their materials differ.
            building.GOB_vizualS_enemy = building.GOB_vizualS_my;
            WireSideColors(building, model.renderers);
          }};
}

}  // namespace game
