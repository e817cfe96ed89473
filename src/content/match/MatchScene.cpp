#include "content/match/MatchScene.h"

namespace game {

Template MatchScene() {
  return {"Match", [](Node&) {}};
}

}  // namespace game
