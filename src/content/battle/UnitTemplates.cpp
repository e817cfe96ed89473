/*
 * Returns a recipe for a unit of the given kind: the component first, then the body and the
 * states, and last the model, whose parts are wired back to the component. The kind is captured by
 * value, so the recipe can run long after the call.
 */
#include "content/battle/UnitTemplates.h"

#include "battle/body/GameSubject.h"
#include "battle/units/HodUnitCC.h"
#include "battle/units/UnitModel.h"
#include "battle/units/UnitOne.h"
#include "content/battle/SideColors.h"
#include "content/models/UnitModels.h"

namespace game {
namespace {

constexpr float kBodyRadius = 0.1f;

// A factor around the usual 1: a knight at 0.9 is a tenth slower, a bomber at 1.2 a fifth faster.
float SpeedOf(TypeUnit type) {
  switch (type) {
    using enum TypeUnit;
    case Human_Knight:
    case Orc_Unit_Demon: return 0.9f;
    case Orc_Unit_Imp:
    case Greed_Unit_Thief: return 1.1f;
    case Elf_Unit_Horse:
    case Orc_Unit_Bomber: return 1.2f;
    default: return 1;
  }
}

void AddBody(Node& unit, float speed) {
  unit.Add<Body2D>(Motion::Kinematic);
  unit.Add<CircleCollider2D>(kBodyRadius).SetTrigger(true);
  auto& body = unit.Add<GameSubject>();
  body.isRigidbody2D = body.isCollider2D = body.isRot = body.isMove = body.isTouch = true;
  body.speedMove = speed;
}

void WireModel(const UnitModel& model) {
  // These two go on the model's own node, below the unit's, while the body stays on the unit
  // itself.
  model.node.Add<UnitVizual>();
  auto& anim = model.node.Add<UnitAnim>();
  anim.idle = model.clips.idle;
  anim.walk = model.clips.walk;
  anim.run = model.clips.run;
  anim.attack = model.clips.attack;
}

}  // namespace

Template UnitTemplate(TypeUnit type) {
  return {"Unit", [type](Node& node) {
            auto& unit = node.Add<UnitOne>();
            unit.isArcher = type == TypeUnit::Human_Archer || type == TypeUnit::Elf_Unit_Elf;
            AddBody(node, SpeedOf(type));
            node.Add<HodUnitCC>();
            node.Add<HodUnit_Begin>();
            const UnitModel model = AddUnitModel(node, type);
            WireModel(model);
            unit.look = model.look;
            WireSideColors(unit, model.renderers);
          }};
}

}  // namespace game
