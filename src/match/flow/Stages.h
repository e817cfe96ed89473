// The fixed sequence of stages that both sides walk in every match: nine blocks, each ending in a battle.
#pragma once

#include <array>

#include "engine/base/NamedEnum.h"
#include "framework/Namespaces.h"

namespace game {

NAMED_ENUM(TypeEtap, not_ = 0, Start = 1, Card = 2, More = 3, Law = 4, Shop = 5, Battle = 6);

inline constexpr auto kStages = [] {
  using enum TypeEtap;
  // clang-format off
  return std::array{
      Start, Card, Card, Card, Card, Battle,
      Card, Card, Card, Law,  Battle,
      Card, Card, Card, Shop, Battle,
      More, Card, Card, Card, Battle,
      Card, Card, Card, Law,  Battle,
      Card, Card, Card, Shop, Battle,
      More, Card, Card, Card, Battle,
      Card, Card, Card, Law,  Battle,
      Card, Card, Card, Shop, Battle};
  // clang-format on
}();

}  // namespace game
