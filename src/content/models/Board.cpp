#include "content/models/Board.h"

namespace game {

CellLook AddCellLook(Node& cell, bool, Vec2i) { return {cell.AddChild("Tile"), AddYardLook(cell)}; }

WorldSprite& AddYardLook(Node& yard) {
  return yard.AddChild("Highlight").Add<WorldSprite>(Sprite(), Vec2(1), kClear);
}

}  // namespace game
