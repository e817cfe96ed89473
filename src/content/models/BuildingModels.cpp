/*
 * Makes a building's looks for all levels at once, so that a change of level only has to switch
 * the active child; both lists of the model keep level n at index n - 1.
 */
#include "content/models/BuildingModels.h"

#include "content/models/BuildingShapes.h"
#include "content/models/Materials.h"
#include "content/models/Workshop.h"

namespace game {
namespace {

constexpr float kShadowRadius = 0.62f;

}  // namespace

BuildingModel AddBuildingModel(Node& building, TypeBuild type) {
  BuildingModel model;
  for (int level = 1; level <= kLevelLooks; ++level) {
    Node& look = workshop::AddUpright(building, "Level" + std::to_string(level));
    // The turn multiplies on the right, so it is about the model's own upright axis.
    // StaysOnItsCell assumes the same turn.
    look.SetLocalRotation(look.LocalRotation() * Euler(0, kBuildingTurnDegrees, 0));
    look.SetActive(level == 1);
    model.levels.push_back(&look);
    model.renderers.push_back(&look.Add<MeshRenderer>(ShapeOf(type, level), SideMaterial(true, level)));
  }
  workshop::AddShadow(building, kShadowRadius);
  return model;
}

}  // namespace game
