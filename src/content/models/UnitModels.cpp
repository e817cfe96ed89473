#include "content/models/UnitModels.h"

namespace game {

UnitModel AddUnitModel(Node& unit, TypeUnit) {
  Node& model = unit.AddChild("Model");
  const SharedClip still = Clip::Looping(1);
  return {model, model.Add<ClipPlayer>(), {&model.Add<MeshRenderer>()}, {still, still, still, Clip::Once(1)}};
}

}  // namespace game
