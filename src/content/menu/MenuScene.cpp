#include "content/menu/MenuScene.h"

namespace game {

Template MenuScene() {
  return {"Menu", [](Node&) {}};
}

}  // namespace game
