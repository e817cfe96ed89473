// The looks of a cell and of the demolition yard. Both are built around their node's origin, with
// the surface that things stand on at z = 0.
#pragma once

#include "engine/render/WorldSprite.h"
#include "engine/scene/Node.h"
#include "framework/Namespaces.h"

namespace game {

struct CellLook {
  Node& tile;              // to be active while the cell is open; it covers a closed cell's faint patch
  WorldSprite& highlight;  // shows on open and closed cells alike; clear until its alpha is raised
};

// Neighbours differ a little in shade, like the squares of a chessboard, by their column and row.
CellLook AddCellLook(Node& cell, bool isMy, Vec2i place = {});

inline constexpr Vec2 kYardSize{2.2f, 0.8f};

// Returns its highlight, which is clear until its alpha is raised.
WorldSprite& AddYardLook(Node& yard);

}  // namespace game
