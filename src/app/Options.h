// The command line of `gridhold`.
#pragma once

#include <optional>

#include "engine/window/WindowPlatform.h"

namespace game {

// Nothing when the help was asked for, and has been printed. Throws for a bad option.
std::optional<engine::WindowPlatform::Options> ReadOptions(int argc, char** argv);

}  // namespace game
