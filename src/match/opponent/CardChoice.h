// Which card the opponent tries next: a draw from its pool, bent by how the match stands. It looks for
// units while it has none, and for strong cards while it is behind.
#pragma once

#include <span>

#include "data/savers/CardSaver.h"

namespace game {

struct Standing {
  int stage = 0;
  // The player's hearts less the opponent's.
  int heartsLead = 0;
  float UnitsHP_my = 0, UnitsHP_enemy = 0;
  int playersWinStreak = 0;
};

const CardTable& ChooseCard(std::span<const CardTable* const> pool, const CardTable& expand,
                            const Standing& standing);

}  // namespace game
