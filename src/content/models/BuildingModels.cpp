#include "content/models/BuildingModels.h"

namespace game {

BuildingModel AddBuildingModel(Node& building, TypeBuild) {
  BuildingModel model;
  for (int level = 1; level <= 3; ++level) {
    model.levels.push_back(&building.AddChild("Level"));
    model.renderers.push_back(&model.levels.back()->Add<MeshRenderer>());
  }
  return model;
}

}  // namespace game
