// A frame in which N tweens, N sequences and 3 N flows only advance.
#include "Allocations.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"

namespace bench {
namespace {

using namespace engine;

class Busy : public Component {
  void OnStart() override {
    tween::Move(node(), kOne, 1).SetLoops(kForever, Loop::Yoyo);
    Sequence(*this)
        .Append(tween::Scale(node(), kZero, 0.3f))
        .AppendInterval(0.2f)
        .AppendCallback([] {})
        .SetLoops(kForever);
    EveryFrame().Forget();
    EverySecond().Forget();
    Never().Forget();
  }

  Task EveryFrame() {
    for (;;) co_await NextFrame();
  }
  Task EverySecond() {
    for (;;) co_await Delay(1);
  }
  Task Never() {
    co_await WaitUntil([this] { return !IsRunning(); });
  }
};

void QuietFrame(benchmark::State& state) {
  VirtualPlatform platform;
  Runtime runtime(platform);
  for (int i = 0; i < state.range(); ++i) runtime.tree().Root().AddChild("Busy").Add<Busy>();
  platform.Step(runtime, 2);

  const AllocationCounter counter(state);
  for ([[maybe_unused]] auto frame : state) platform.StepFrame(runtime);
}
BENCHMARK(QuietFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
