/*
 * Turns a name from the tables into a template or a sprite: the prefix picks the family, and the
 * rest must name a value of that family's enum.
 */
#include "content/Catalog.h"

#include "content/battle/BuildingTemplates.h"
#include "content/battle/UnitTemplates.h"
#include "content/cards/CardFace.h"
#include "content/models/Portraits.h"

namespace game {
namespace {

// The kind in a name such as "units/Human_Archer".
template <class Kind>
std::optional<Kind> KindIn(std::string_view name, std::string_view family) {
  return name.starts_with(family) ? EnumNamed<Kind>(name.substr(family.size())) : std::nullopt;
}

Template FindTemplate(std::string_view name) {
  if (const auto unit = KindIn<TypeUnit>(name, "units/")) return UnitTemplate(*unit);
  if (const auto building = KindIn<TypeBuild>(name, "buildings/")) return BuildingTemplate(*building);
  // An unknown unit or building also ends here and gives an empty template.
  return name == "cards/face" ? CardFace() : Template();
}

Sprite FindSprite(std::string_view name) {
  const auto card = KindIn<TypeCard>(name, "portraits/");
  // Without a matching card, the whole name, prefix included, is loaded as a sprite.
  return card ? CardPortrait(*card) : Sprite::Load(name);
}

}  // namespace

TableSources Catalog() { return {.findTemplate = FindTemplate, .findSprite = FindSprite}; }

}  // namespace game
