/*
 * Draws the picture of a card from the model of what it makes. The card's number is read first as
 * a building and then, through UnitOf, as a unit; the first that exists is set before the
 * portrait's eye at level 1 or as a unit model. HasPortrait asks the same questions, so a card it
 * accepts does not reach the throw in CardPortrait.
 */
#include "content/models/Portraits.h"

#include "content/models/BuildingShapes.h"
#include "content/models/Materials.h"
#include "content/models/UnitModels.h"
#include "content/theme/Palette.h"
#include "engine/render/Portrait.h"

namespace game {
namespace {

// Whatever else a card makes carries the card's own number.
TypeUnit UnitOf(TypeCard card) {
  switch (card) {
    case TypeCard::Human_Unit_Soldier: return TypeUnit::Human_Soldier;
    case TypeCard::Human_Unit_Knight: return TypeUnit::Human_Knight;
    case TypeCard::Human_Unit_Archer: return TypeUnit::Human_Archer;
    default: return static_cast<TypeUnit>(card);
  }
}

// Outlined, like the drawn pictures on the other cards.
PortraitSettings SeenFrom(const Vec3& towardsEye) {
  // The eye stands on the +z side, while kDaylight's sun stands towards -z; the half turn brings
  // the light round to the side that is seen.
  return {.towardsEye = towardsEye,
          .lighting = kDaylight.Turned(Euler(0, 180, 0)),
          .outline = 4.5f,
          .outlineColor = theme::kNavy};
}

template <class Kind>
bool Exists(Kind kind) {
  // A number cast from a card may match no enumerator, and the empty name rules it out.
  return kind != Kind::not_ && !NameOf(kind).empty();
}

}  // namespace

bool HasPortrait(TypeCard card) { return Exists(static_cast<TypeBuild>(card)) || Exists(UnitOf(card)); }

Sprite CardPortrait(TypeCard card) {
  const std::string name = fmt::format("portraits/{}", card);
  if (const auto building = static_cast<TypeBuild>(card); Exists(building)) {
    const auto model = [=](Node& node) {
      node.Add<MeshRenderer>(ShapeOf(building, 1), SideMaterial(true, 1));
    };
    return Portrait(name, {name, model}, SeenFrom({-0.4f, 0.5f, 1}));
  }
  const TypeUnit unit = UnitOf(card);
  if (!Exists(unit)) throw KeyNotFoundError("no model for " + name);
  const auto model = [=](Node& node) {
    AddUnitModel(node.AddChild("Unit").SetLocalRotation(Euler(90, 0, 0)), unit);
  };
  const float aside = unit == TypeUnit::Elf_Unit_Horse ? -1.6f : -0.3f;
  return Portrait(name, {name, model}, SeenFrom({aside, 0.55f, 1}));
}

}  // namespace game
