// `playtest drive`: lets a script play. It reads one command a line and answers each with one line
// of JSON; scripts outside the repository rely on both, so add to them but change nothing.
#pragma once

#include <iosfwd>

#include "playtest/Session.h"

namespace playtest {

// Until the end of `commands`.
void Drive(Session& session, std::istream& commands, std::ostream& answers);

}  // namespace playtest
