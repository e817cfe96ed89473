#include "content/Game.h"

namespace game {

void StartGame(Runtime& runtime) {
  runtime.tree().AddScene({"Begin", [](Node&) {}});
  runtime.tree().LoadScene(0);
}

}  // namespace game
