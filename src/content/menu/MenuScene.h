// The menu scene: the top bar and the tab bar, a page for each tab, and the windows over them.
#pragma once

#include "engine/scene/Template.h"
#include "framework/Namespaces.h"

namespace game {

Template MenuScene();

}  // namespace game
