// What entering the match scene and the start-up scene costs, up to the first frame that each runs, and
// what the app pays from nothing for its first picture.
#include <benchmark/benchmark.h>

#include <optional>

#include "QuietPlatform.h"
#include "content/Game.h"
#include "data/Scenes.h"
#include "data/progress/HandOver.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace bench {
namespace {

using namespace game;

struct Game {
  QuietPlatform platform;
  Runtime runtime{platform};

  // In the menu, past the tutorial.
  Game() {
    StartGame(runtime);
    Progress().SetDataMain(DataMainPeremen::isTutorialNeed, false, false);
    platform.Step(runtime, 4);
  }

  IDataMainManager& Progress() { return *runtime.tree().Root().Resolve<IDataMainManager>(); }

  // The frame at whose end the scene is built, the scene's own first frame and the seconds after it.
  void Enter(int scene, double seconds = 0) {
    runtime.tree().LoadScene(scene);
    platform.StepFrame(runtime);
    platform.StepFrame(runtime);
    if (seconds > 0) platform.Step(runtime, seconds);
  }

  // Untimed: makes sure that the scene came up, and goes back to the menu.
  bool Leave(benchmark::State& state, int scene) {
    state.PauseTiming();
    if (runtime.tree().CurrentSceneIndex() != scene) state.SkipWithError("the scene did not come up");
    if (scene == kMatchScene && !Progress().Get<bool>(DataMainPeremen::GAME_isPlayStart))
      state.SkipWithError("the match did not start");
    if (runtime.ErrorCount() > 0) state.SkipWithError("the game logged an error");
    if (state.error_occurred()) return false;
    ResetHandOver(Progress());
    runtime.tree().LoadScene(kMenuScene);
    platform.Step(runtime, 0.2);
    state.ResumeTiming();
    return true;
  }
};

// From the menu, with the menu's end, for the first arena; then through the first stage's cards, which
// are dealt once the board has settled.
void MatchLoad(benchmark::State& state, double seconds) {
  Game game;
  for ([[maybe_unused]] auto load : state) {
    ResetHandOver(game.Progress(), 1);
    game.Enter(kMatchScene, seconds);
    if (!game.Leave(state, kMatchScene)) break;
  }
}
BENCHMARK_CAPTURE(MatchLoad, first_frame, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchLoad, dealt, 0.2)->Unit(benchmark::kMillisecond);

// From the menu, with the menu's end; it is left again in the frame after.
void BeginLoad(benchmark::State& state) {
  Game game;
  for ([[maybe_unused]] auto load : state) {
    game.Enter(kBeginScene);
    if (!game.Leave(state, kBeginScene)) break;
  }
}
BENCHMARK(BeginLoad)->Unit(benchmark::kMillisecond);

// As the app starts: a renderer and a runtime from nothing, the game's first step and its picture, read
// back so that the driver finishes it. Run alone, it is the process's first and finds every cache cold.
void FirstFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto start : state) {
    std::optional<Renderer> renderer(std::in_place);
    std::optional<QuietPlatform> platform(std::in_place);
    std::optional<Runtime> runtime(std::in_place, *platform);
    StartGame(*runtime);
    platform->StepFrame(*runtime);
    benchmark::DoNotOptimize(renderer->Screenshot(*runtime));
    state.PauseTiming();
    runtime.reset();
    platform.reset();
    renderer.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace bench
