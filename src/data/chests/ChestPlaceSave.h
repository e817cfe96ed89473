// One of the player's chest places. It goes from empty through closed and opening to ready, and
// ignores every other step; it can be emptied at any time. DataChestMM owns the four and saves them.
#pragma once

#include <cstdint>

#include "engine/base/NamedEnum.h"

namespace game {

NAMED_ENUM(StatusChest, not_ = 0, closed = 1, processOpen = 2, needOpen = 3);

struct ChestPlaceSave {
  static constexpr std::string_view kRecordName = "ChestPlaceSave";
  static void Fields(auto& self, auto&& field) {
    field("indexPlace", self.indexPlace);
    field("isHaveChest", self.isHaveChest);
    field("have_lvlChest", self.have_lvlChest);
    field("have_statusChest", self.have_statusChest);
    field("have_timeStartOpen", self.have_timeStartOpen);
  }

  void AddChest(int lvlChest);
  void StartProcessOpen();
  void Set_needOpen();
  void Set_empty();

  bool Holds(StatusChest status) const { return isHaveChest && have_statusChest == status; }

  int indexPlace = 0;
  bool isHaveChest = false;
  int have_lvlChest = -1;
  StatusChest have_statusChest = StatusChest::not_;
  // UTC ticks, so that the timer runs on while the game is closed; 0 unless it is opening.
  std::int64_t have_timeStartOpen = 0;
};

}  // namespace game
