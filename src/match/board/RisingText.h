// The small texts and marks that rise from the board when something is gained or lost there.
#pragma once

#include "battle/view/RisingMark.h"

namespace game {

// What happens on the opponent's half is shown at half the size, and rises half as far.
enum class Prominence { Full, Half };

inline void RaiseText(IUIFlyManager& flies, TypeUIFly kind, const Vec3& from, const std::string& text,
                      Prominence prominence = Prominence::Full) {
  constexpr float kRiseTime = 1.5f, kRiseInScreens = 0.1f;
  const float size = prominence == Prominence::Full ? 1 : 0.5f;
  ShowRisingMark(flies, kind, from, {size, kRiseTime, kRiseInScreens * size})->UpdateParam(text, 0);
}

}  // namespace game
