// How the match picks at random among things of which some are unwelcome: it draws again, but only so
// often, so that a pool without a welcome one still yields something.
#pragma once

namespace game {

// The last draw stands, welcome or not.
auto DrawUntil(int mostDraws, auto&& draw, auto&& isWelcome) {
  auto drawn = draw();
  for (int draws = 1; draws < mostDraws && !isWelcome(drawn); ++draws) drawn = draw();
  return drawn;
}

}  // namespace game
