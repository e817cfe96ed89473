// The holder of a cell's states. It stands on or below the cell, with an empty state beside it.
#pragma once

#include "framework/turns/HodHolder.h"
#include "match/board/CellOne.h"
#include "match/board/HodCell_empty.h"

namespace game {

class HodCellCC : public HodHolder<HodCell, CellOne> {
 public:
  void Init(CellOne& cellOne1) { Begin<HodCell_empty>(cellOne1, TypeCard::not_); }
  HodCell& Get_current_HodCell() const { return Current(); }
};

}  // namespace game
