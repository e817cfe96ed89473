// `playtest monkey`: taps, drags, double taps and types at random, everywhere. It aims at buttons, cards
// and cells often enough to get through matches and into every window. Besides, it looks at each tab of the
// menu once, and goes to a match when the menu has held it for two minutes.
#pragma once

#include <iosfwd>

#include "playtest/Session.h"

namespace playtest {

// For that much game time; then reports where it has been as one line of JSON. Throws when the game stalls.
void RunMonkey(Session& session, double seconds, std::ostream& report);

}  // namespace playtest
