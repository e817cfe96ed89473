// What entering the menu costs, and a frame of dragging the league board: with 300 rows that should be
// about what it is with 10.
#include "Allocations.h"
#include "content/Game.h"
#include "data/Scenes.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/draw/UiPass.h"
#include "menu/leagues/M_WindRanks.h"
#include "menu/tabs/MetaMM.h"

namespace bench {
namespace {

using namespace game;

struct Menu {
  VirtualPlatform platform;
  Runtime runtime{platform};

  explicit Menu(int boardRows) {
    StartGame(runtime);
    Node& run = runtime.tree().Root();
    run.Resolve<IDataMainManager>()->SetDataMain(DataMainPeremen::isTutorialNeed, false, false);
    run.Resolve<DataLigaMM>()->Get_listLiderSave().assign(boardRows, {.nameUser = "wobbly_radish"});
    platform.Step(runtime, 4);
  }

  void OpenBoard() {
    runtime.tree().CurrentScene()->Resolve<MetaMM>()->OpenVkladka(TypeMetaVkladka::Ranks);
    platform.Step(runtime, 1);
    runtime.input().PostPress({270, 900});
  }

  void DragAFrame() {
    runtime.input().PostMove({270, 600 + 300 * std::cos(++frames * 0.05f)});
    platform.StepFrame(runtime);
  }

  int frames = 0;
};

// With the old scene's end, and with the frames in which the pages and the board are made.
void MenuLoad(benchmark::State& state) {
  Menu menu(300);
  for ([[maybe_unused]] auto load : state) {
    menu.runtime.tree().LoadScene(kMenuScene);
    menu.platform.Step(menu.runtime, 0.2);
  }
}
BENCHMARK(MenuLoad)->Unit(benchmark::kMillisecond);

// All that the processor does for a frame, up to the triangles.
void BoardDrag(benchmark::State& state) {
  const gl::Context context;
  Menu menu(static_cast<int>(state.range(0)));
  Atlas atlas;
  UiPass pass;
  menu.OpenBoard();
  pass.Gather(atlas);
  const AllocationCounter counter(state);
  for ([[maybe_unused]] auto frame : state) {
    menu.DragAFrame();
    atlas.BeginFrame();
    pass.Gather(atlas);
  }
}
BENCHMARK(BoardDrag)->Arg(10)->Arg(300)->Unit(benchmark::kMicrosecond);

void BoardDragDrawn(benchmark::State& state) {
  Renderer renderer;
  Menu menu(static_cast<int>(state.range(0)));
  menu.OpenBoard();
  renderer.Screenshot(menu.runtime);
  for ([[maybe_unused]] auto frame : state) {
    menu.DragAFrame();
    renderer.Draw(menu.runtime);
    glFinish();
  }
}
BENCHMARK(BoardDragDrawn)->Arg(10)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bench
