// The scene in which a match is played: the board under its camera, the display and the offer row over
// it, and the windows, banners and small effects that come and go.
#pragma once

#include "engine/scene/Template.h"
#include "framework/Namespaces.h"

namespace game {

Template MatchScene();

}  // namespace game
