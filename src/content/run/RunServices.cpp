#include "content/run/RunServices.h"

#include "content/run/Stores.h"
#include "content/theme/Widgets.h"
#include "framework/scenes/LoadingScreen.h"
#include "menu/begin/SceneBegin_C.h"

namespace game {
namespace {

using namespace theme;

// It starts closed, and so is the first thing the player sees.
void AddCurtain(Node& run) {
  constexpr int kAboveEveryLayer = 1000;
  Node& curtain = run.AddChild("Curtain");
  curtain.Add<Canvas>(kAboveEveryLayer);
  curtain.Add<LoadingScreen>().image = curtain.Add<CanvasGroup>();
  Backdrop(curtain, "backdrops/curtain").rect().CatchTouches();
  Icon(curtain, Put(Align::Top, {340, 140}, {0, -96}), "backdrops/title");
  Node& note = Plate(curtain, Put(Align::Bottom, {148, 36}, {0, 48}), kInk.WithAlpha(0.55f), 18).node();
  Label(note, Fill({0, 0, 0, 1}), "Loading...", Heading(17));
}

}  // namespace

Template RunServices(Tables tables) {
  return {"Services", [tables = std::move(tables)](Node& run) {
            AddStores(run, tables);
            run.Add<SceneManager>();
            AddCurtain(run);
          }};
}

void DefineLayers(Layers& layers) {
  for (int layer = 11; const char* name : {"CellOne", "CellDel", "UnitMy", "UnitEnemy"})
    layers.Define(layer++, name);
}

Template BeginScene() {
  return {"Begin", [](Node& scene) { scene.Add<SceneBegin_C>(); }};
}

}  // namespace game
