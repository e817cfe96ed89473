// The build indices of the game's three scenes.
#pragma once

namespace game {

inline constexpr int kBeginScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kMatchScene = 2;

}  // namespace game
