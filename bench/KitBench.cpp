// One step of a quake's bump on a ground of N by N vertices: the check that the mesh holds what the last
// step wrote, the new positions, their normals and the collider that follows them.
#include <benchmark/benchmark.h>

#include "engine/platform/VirtualPlatform.h"
#include "engine/runtime/Runtime.h"
#include "kits/cutting/SplitManager_Earthquake3d.h"

namespace bench {
namespace {

using namespace engine;
using namespace Kernova;

SharedMesh Ground(int side) {
  std::vector<Vec3> positions;
  std::vector<int> indices;
  for (int z = 0; z < side; ++z) {
    for (int x = 0; x < side; ++x) positions.emplace_back(x, 0, z);
  }
  for (int z = 0; z + 1 < side; ++z) {
    for (int x = 0; x + 1 < side; ++x) {
      const int corner = z * side + x;
      indices.insert(indices.end(),
                     {corner, corner + side, corner + 1, corner + 1, corner + side, corner + side + 1});
    }
  }
  return std::make_shared<Mesh>(
      Mesh::Shaded(positions, std::vector<Vec2>(positions.size()), std::move(indices)));
}

void QuakeBumpStep(benchmark::State& state) {
  VirtualPlatform platform;
  Runtime runtime(platform);
  Node& root = runtime.tree().Root();
  auto& quake = root.AddChild("Quake").Add<SplitManager_Earthquake3d>();
  Node& ground = root.AddChild("Ground");
  ground.Add<MeshRenderer>(Ground(static_cast<int>(state.range())));
  ground.Add<MeshCollider>();
  platform.StepFrame(runtime);
  const float middle = static_cast<float>(state.range()) / 2;
  quake.NewMesh_Anim(ground, {middle, 0, middle}, middle, 2, 1000, Curve::Linear(0, 1));
  float force = 0;
  for ([[maybe_unused]] auto step : state) quake.SetAnim(force = 1 - force);
  quake.SetAnim(1);
  if (ground.Get<MeshRenderer>().GetMesh()->LocalBounds().max.y < 1) state.SkipWithError("nothing rose");
}
BENCHMARK(QuakeBumpStep)->Arg(24)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
