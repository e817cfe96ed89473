// A still screen with every widget and a list of a hundred rows: it should neither be laid out
// again, nor rasterise, nor allocate.
#include "Allocations.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/draw/UiPass.h"
#include "support/WidgetSheet.h"

namespace bench {
namespace {

using namespace engine;

struct Screen {
  VirtualPlatform platform;
  Runtime runtime{platform};

  Screen() {
    Instantiate({"Sheet", sheet::Build}, runtime.tree().Root());
    platform.Step(runtime, 1);
  }
};

// All that the processor does for a frame, up to the triangles.
void StillScreen(benchmark::State& state) {
  const gl::Context context;
  Screen screen;
  Atlas atlas;
  UiPass pass;
  pass.Gather(atlas);
  const auto layouts = TheUi().layouts().RebuildCount();
  const int rasterized = atlas.RasterizedCount();
  {
    const AllocationCounter counter(state);
    for ([[maybe_unused]] auto frame : state) {
      screen.platform.StepFrame(screen.runtime);
      atlas.BeginFrame();
      pass.Gather(atlas);
    }
  }
  state.counters["layouts"] = static_cast<double>(TheUi().layouts().RebuildCount() - layouts);
  state.counters["rasterized"] = atlas.RasterizedCount() - rasterized;
  state.counters["draw_calls"] = static_cast<double>(pass.Gathered().Batches().size());
}
BENCHMARK(StillScreen)->Unit(benchmark::kMicrosecond);

// The same frame drawn as the app draws it, up to finished pixels.
void StillScreenDrawn(benchmark::State& state) {
  Renderer renderer;
  Screen screen;
  renderer.Screenshot(screen.runtime);
  const AllocationCounter counter(state);
  for ([[maybe_unused]] auto frame : state) {
    screen.platform.StepFrame(screen.runtime);
    renderer.Draw(screen.runtime);
    glFinish();
  }
}
BENCHMARK(StillScreenDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the first frame that shows a picture pays for it.
void FirstSight(benchmark::State& state, const char* name, Vec2i pixels) {
  const Sprite sprite = Sprite::Load(name);
  for ([[maybe_unused]] auto sight : state) benchmark::DoNotOptimize(sprite.Rasterize(pixels));
}
BENCHMARK_CAPTURE(FirstSight, backdrop, "backdrops/menu", {540, 1170})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstSight, island, "islands/arena1", {460, 432})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
