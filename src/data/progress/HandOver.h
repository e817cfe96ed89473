// The five progress keys by which the menu and the match tell each other which arena is played and
// how far that has got. They are saved, so a match that is broken off is still known at the next start.
#pragma once

#include "data/progress/IDataMainManager.h"

namespace game {

inline constexpr int kNoArena = -1;

// Names the arena about to be played, if any, clears the four flags and saves the store.
inline void ResetHandOver(IDataMainManager& progress, int numberArena = kNoArena) {
  using enum DataMainPeremen;
  progress.SetDataMain(GAME_numberArena, numberArena, false);
  for (const DataMainPeremen flag :
       {GAME_isPlayStart, GAME_isPlayEnd, GAME_isHaveReward_win, GAME_isHaveReward_loss}) {
    progress.SetDataMain(flag, false, false);
  }
  progress.Save();
}

}  // namespace game
