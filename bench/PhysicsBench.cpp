// What the engine's physics and clips cost a frame, without any of the game's rules.
#include "Allocations.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/runtime/Runtime.h"

namespace bench {
namespace {

using namespace engine;

// Also centres each row: AddUnit takes half of it from the column.
constexpr int kRow = 50;

class Runner : public Component, public ContactListener {
 public:
  // Keeps a reference, so the body must outlive the runner; CrowdFrame puts both on the same node.
  explicit Runner(Body2D& body) : body_(body) {}
  void OnPhysicsStep() override { body_.SetVelocity(Normalized(-body_.Position())); }

 private:
  Body2D& body_;
};

Body2D& AddUnit(Node& parent, int index) {
  // Static, so all units play one clip and only the first call builds it.
  static const SharedClip run = Clip::Looping(0.5f).Move("Model", [](float t) { return kUp * Wave(t); });
  Node& unit = parent.AddChild("Unit").SetPosition(Vec3(index % kRow - kRow / 2, index / kRow, 0) * 0.21f);
  unit.AddChild("Model");
  unit.Add<ClipPlayer>().Play(run);
  Body2D& body = unit.Add<Body2D>();
  unit.Add<CircleCollider2D>(0.1f);
  return body;
}

// N animated units press towards one point.
void CrowdFrame(benchmark::State& state) {
  VirtualPlatform platform;
  Runtime runtime(platform);
  for (int i = 0; i < state.range(); ++i) {
    Body2D& body = AddUnit(runtime.tree().Root(), i);
    body.node().Get<Collider2D>().AddListener(body.node().Add<Runner>(body));
  }
  // Run before the counter exists, so that setting up is neither timed nor counted.
  platform.Step(runtime, 2);

  const AllocationCounter counter(state);
  for ([[maybe_unused]] auto frame : state) platform.StepFrame(runtime);
}
// The crowd packs tighter as frames go by, so a fixed number of them makes runs comparable.
BENCHMARK(CrowdFrame)->Arg(200)->Arg(2000)->Iterations(480)->Unit(benchmark::kMicrosecond);

// A board of 51 cells and N idle units slides along.
void SlidingBoardFrame(benchmark::State& state) {
  VirtualPlatform platform;
  Runtime runtime(platform);
  Node& board = runtime.tree().Root().AddChild("Board");
  for (int i = 0; i < 51; ++i) board.AddChild("Cell").Add<BoxCollider>();
  for (int i = 0; i < state.range(); ++i) AddUnit(board, i).SetMotion(Motion::Kinematic);
  platform.Step(runtime, 1);

  const AllocationCounter counter(state);
  for ([[maybe_unused]] auto frame : state) {
    // Moving the parent shifts every cell and unit under it, though none moves by itself.
    board.SetPosition(board.Position() + kUp * 1e-4f);
    platform.StepFrame(runtime);
  }
}
BENCHMARK(SlidingBoardFrame)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
