/*
 * Makes one set of materials for each side on first use and hands out shared handles to them, so
 * models of the same side and level share a material.
 */
#include "content/models/Materials.h"

#include "content/theme/Palette.h"
#include "engine/base/Errors.h"

namespace game {

SharedMaterial SideMaterial(bool isMy, int level) { return At(SideMaterials(isMy), level - 1); }

std::vector<SharedMaterial> SideMaterials(bool isMy) {
  const auto inTrims = [](const Color& side) {
    // Must stay in level order, since SideMaterial uses level - 1 as the index.
    return std::vector{MakeMaterial({.color = side, .trim = Color::Hex(0x8A5A36)}),
                       MakeMaterial({.color = side, .trim = Color::Hex(0xC9D8EE)}),
                       MakeMaterial({.color = side, .trim = Color::Hex(0xFFCB2E)})};
  };
  static const auto mine = inTrims(theme::kPlayer), theirs = inTrims(theme::kOpponent);
  return isMy ? mine : theirs;
}

}  // namespace game
