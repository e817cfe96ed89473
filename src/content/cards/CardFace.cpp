#include "content/cards/CardFace.h"

namespace game {

Template CardFace() {
  return {"Card", [](Node&) {}};
}

}  // namespace game
