// What the next level of a card takes: upgrade points from chests, and gems. There is no last level.
#pragma once

#include "data/savers/CardSaver.h"

namespace game {

inline int PointsToUpgrade(const CardSave& card) { return TruncateToInt(10.0 * card.lvlCard); }
inline bool HasPointsToUpgrade(const CardSave& card) { return card.upgradePoints >= PointsToUpgrade(card); }
inline bool CanUpgrade(const CardSave& card, int gems) {
  return HasPointsToUpgrade(card) && gems >= card.GetPrice_lvlCard();
}

}  // namespace game
