// Each namespace of the house speaks the words of the ones it stands on.
#pragma once

namespace engine {}

namespace Kernova {
using namespace engine;
}

namespace game {
using namespace Kernova;
}
