#include "content/models/Effects.h"

namespace game {

void AddEffectLook(Node&, TypePool) {}

}  // namespace game
