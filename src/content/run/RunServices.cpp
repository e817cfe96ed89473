#include "content/run/RunServices.h"

#include "content/run/Stores.h"
#include "content/theme/Widgets.h"
#include "data/files/NotSavedNotice.h"
#include "framework/scenes/LoadingScreen.h"
#include "menu/begin/SceneBegin_C.h"

namespace game {
namespace {

using namespace theme;

constexpr int kAboveEveryLayer = 1000;

// It starts closed, and so is the first thing the player sees.
void AddCurtain(Node& run) {
  Node& curtain = run.AddChild("Curtain");
  curtain.Add<Canvas>(kAboveEveryLayer);
  curtain.Add<LoadingScreen>().image = curtain.Add<CanvasGroup>();
  Backdrop(curtain, "backdrops/curtain").rect().CatchTouches();
  Icon(curtain, Put(Align::Top, {340, 140}, {0, -96}), "backdrops/title");
  Node& note = Plate(curtain, Put(Align::Bottom, {148, 36}, {0, 48}), kInk.WithAlpha(0.55f), 18).node();
  Label(note, Fill({0, 0, 0, 1}), "Loading...", Heading(17));
}

// Above the curtain too, which stays closed while a first start cannot write. On a tall screen it lies
// just below the top bars of the menu and the match, over the league bars and the turn scale: things
// read rather than touched, above the title of any window.
void AddNotSavedNotice(Node& run) {
  constexpr float kMargin = 8;
  constexpr Vec2 kSize{Canvas::kDesignSize.x - 2 * kMargin, 44}, kBelowTheTopBars{0, -108};
  Node& canvas = run.AddChild("NotSaved");
  canvas.Add<Canvas>(kAboveEveryLayer + 1);
  auto& notice = canvas.Add<NotSavedNotice>();
  notice.noRoomText = "The disk is full: the game is not saved";
  notice.refusedText = "The game cannot save: the disk refuses to write";
  Node& line = Group(canvas, "Line", Put(Align::Top, kSize, kBelowTheTopBars));
  notice.line = line.Add<CanvasGroup>();
  Node& plate = Panel(line, Fill(), kNavy, 16).node();
  Icon(plate, Put(Align::Left, {32, 32}, {kMargin, 0}), "icons/not_saved");
  notice.words = Label(plate, Fill({48, 0, 16, 0}), notice.noRoomText, Heading(15));
}

}  // namespace

Template RunServices(Tables tables) {
  return {"Services", [tables = std::move(tables)](Node& run) {
            AddStores(run, tables);
            run.Add<SceneManager>();
            AddCurtain(run);
            AddNotSavedNotice(run);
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
