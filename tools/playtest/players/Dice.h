// The chance of an automatic player. It is apart from the game's, so that a player's whims never
// shift the draws of a match.
#pragma once

#include <iterator>

#include "engine/math/Random.h"

namespace playtest {

class Dice : public engine::Random {
 public:
  explicit Dice(std::uint64_t gameSeed) : Random(~gameSeed) {}

  int IndexIn(const auto& list) { return Int(0, static_cast<int>(std::size(list))); }
  auto OneOf(const auto& list) { return list[IndexIn(list)]; }
};

}  // namespace playtest
