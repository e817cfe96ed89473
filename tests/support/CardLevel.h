// What a card's row gives the cell it stands on at a level, so that rule tests follow the tables
// instead of repeating their numbers.
#pragma once

#include <algorithm>
#include <numeric>

#include "data/savers/CardSaver.h"

namespace game {

struct CardLevel {
  int count = 0;
  float hp = 0, damage = 0, rate = 0;
};

// A level is the sum of the row's first `level` increments.
inline CardLevel LevelOf(const CardTable& row, int level) {
  const auto sum = [level](const auto& increments) {
    const auto end = increments.begin() + std::min<std::ptrdiff_t>(level, std::ssize(increments));
    return std::accumulate(increments.begin(), end,
                           typename std::decay_t<decltype(increments)>::value_type{});
  };
  return {sum(row.stat_countUnit), sum(row.stat_hp), sum(row.stat_damage), sum(row.stat_HitsSecond)};
}

}  // namespace game
