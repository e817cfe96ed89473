// What a picture costs at 540x1170, from the scene tree to finished pixels.
#include <benchmark/benchmark.h>

#include "engine/platform/VirtualPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// 148 triangles in four parts.
std::vector<SharedMesh> SoldierParts() {
  // The builders are const and their results are returned by value; BuildArmy calls this once and
  // hands the same four meshes to every soldier.
  const MeshBuilder legs, body, head, arm;
  legs.Mirrored().At(0.05f, 0, 0).Box({0.07f, 0.12f, 0.08f});
  body.At(0, 0.12f, 0).BevelledBox({0.22f, 0.16f, 0.14f}, 0.03f);
  head.At(0, 0.36f, 0).With(Color::Hex(0xF2C49B)).Sphere(0.1f).With(Paint::Trim()).Dome(0.11f);
  arm.At(0.14f, 0.18f, 0).Box({0.06f, 0.1f, 0.06f}).With(kWhite).Cone(6, 0.03f, 0.3f);
  return {legs.Build(), body.Build(), head.Build(), arm.Build()};
}

// Every part has a material of its own, as after a flash.
void BuildArmy(Node& scene, int soldiers) {
  scene.AddChild("Camera")
      .SetLocalPosition({0, 32, -29.59f})
      .SetLocalRotation(Euler(49.1f, 0, 0))
      .Add<Camera>(Lens{.fieldOfView = 20.5f});
  // The ground is there even with no soldiers, so Arg(0) gives the cost of a picture without an
  // army.
  scene.Add<MeshRenderer>(MeshBuilder().Quad({40, 40}).Build(),
                          MakeMaterial({.color = Color::Hex(0x7CC45A)}));

  const std::vector<SharedMesh> parts = SoldierParts();
  const SharedMesh shadow = MeshBuilder().At(0, 0.01f, 0).Blob(0.2f).Build();
  // A soldier has five renderers, the shadow and four parts, so 600 soldiers and the ground make
  // 3001.
  for (int i = 0; i < soldiers; ++i) {
    // Rows of 20: soldier 45 is in column 5 of row 2, at x = 5 * 0.28 - 2.7 = -1.3 and z = 2 * 0.3
    // - 6.5 = -5.9.
    Node& soldier =
        scene.AddChild("Soldier").SetLocalPosition({i % 20 * 0.28f - 2.7f, 0, i / 20 * 0.3f - 6.5f});
    soldier.Add<MeshRenderer>(shadow, MakeMaterial(kShadowSurface));
    for (const SharedMesh& part : parts) {
      // The hue runs from 0 to 599/600, so up to 600 soldiers each get a different one.
      soldier.AddChild("Part").Add<MeshRenderer>(part,
                                                 MakeMaterial({.color = Color::FromHsv(i / 600.f, 1, 1)}));
    }
  }
}

void DrawArmy(benchmark::State& state) {
  VirtualPlatform platform;
  Runtime runtime(platform);
  Instantiate({"Army", [&](Node& scene) { BuildArmy(scene, state.range(0)); }}, runtime.tree().Root());
  platform.StepFrame(runtime);

  Renderer renderer;
  // The runtime is not stepped after this, so one draw's counts stand for every picture in the
  // loop.
  const DrawCounts counts = renderer.Draw(runtime);
  // Reading the picture back is what makes the driver finish it.
  for (auto _ : state) benchmark::DoNotOptimize(renderer.Screenshot(runtime));

  state.counters["draw_calls"] = counts.drawCalls;
  state.counters["triangles"] = counts.triangles;
  // The library multiplies the 1 by the iterations and divides by the time, which gives pictures
  // per second.
  state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(DrawArmy)
    ->Arg(0)
    ->Arg(150)
    ->Arg(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace engine
