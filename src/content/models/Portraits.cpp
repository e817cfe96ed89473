#include "content/models/Portraits.h"

namespace game {

Sprite CardPortrait(TypeCard) { return Sprite::Load("cards/not"); }

}  // namespace game
