/*
 * Puts the run's services, built from the loaded tables, under the tree's root, then registers the
 * three scenes and loads the first by name.
 */
#include "content/Game.h"

#include "content/Catalog.h"
#include "content/match/MatchScene.h"
#include "content/menu/MenuScene.h"
#include "content/run/RunServices.h"
#include "data/Scenes.h"

namespace game {

void StartGame(Runtime& runtime) {
  DefineLayers(runtime.layers());
  SceneTree& tree = runtime.tree();
  Instantiate(RunServices(LoadTables(Catalog())), tree.Root());
  for (const Template& scene : {BeginScene(), MenuScene(), MatchScene()}) tree.AddScene(scene);
  tree.LoadScene(kBeginScene);
}

}  // namespace game
