// `playtest play`: plays on from the saves through menu and matches, and reports each match as one line
// of JSON. Scripts outside the repository rely on its fields, so add to them but change nothing.
#pragma once

#include <iosfwd>
#include <limits>

#include "playtest/Session.h"
#include "playtest/players/Policy.h"

namespace playtest {

// A campaign ends after that many matches, or after its first match in that arena or beyond.
struct CampaignLength {
  int matches = 1;
  int lastArena = std::numeric_limits<int>::max();
};

// Throws when the game stalls.
void PlayCampaign(Session& session, Policy& policy, CampaignLength length, std::ostream& report);

// Before the first frame: gives the saves of a player on a long winning streak, who faces the strongest
// opponent in the first late arena of that fraction. With wins there, other fractions join the match.
void SkipToHardest(engine::Runtime& runtime, game::TypeFraction mainFraction, int winsThere);

}  // namespace playtest
