// A frame in which N tweens, shakes, timers and sequences and 6 N flows only advance.
#include "Allocations.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"

namespace bench {
namespace {

using namespace engine;

// Starts everything once and then leaves it alone. The flows number six because Never runs twice,
// once by itself and once as what Follow waits for.
class Busy : public Component {
  void OnStart() override {
    tween::Move(node(), kOne, 1).SetLoops(kForever, Loop::Yoyo);
    // A round takes 0.3 + 0.2 = 0.5 seconds and ends with the empty callback.
    Sequence(*this)
        .Append(tween::Scale(node(), kZero, 0.3f))
        .AppendInterval(0.2f)
        .AppendCallback([] {})
        .SetLoops(kForever);
    const Tween shake = tween::ShakeRotation(node(), {.duration = kLong});
    tween::DelayedCall(*this, kLong, [] {});
    EveryFrame().Forget();
    EverySecond().Forget();
    Never().Forget();
    AfterShake(shake).Forget();
    Follow(Never()).Forget();
  }

  // Seconds; long enough that the shake and the delayed call stay pending while frames are
  // measured.
  static constexpr float kLong = 1000;

  Task EveryFrame() {
    for (;;) co_await NextFrame();
  }
  Task EverySecond() {
    for (;;) co_await Delay(1);
  }
  Task Never() {
    // Holds for as long as the component runs, so the flow waits without finishing.
    co_await WaitUntil([this] { return !IsRunning(); });
  }
  Task AfterShake(Tween shake) { co_await shake.Finished(); }
  Task Follow(Task other) { co_await other; }
};

void QuietFrame(benchmark::State& state) {
  VirtualPlatform platform;
  Runtime runtime(platform);
  for (int i = 0; i < state.range(); ++i) runtime.tree().Root().AddChild("Busy").Add<Busy>();
  // Two seconds take the move there and back and the sequence through four rounds before counting
  // begins.
  platform.Step(runtime, 2);

  const AllocationCounter counter(state);
  for ([[maybe_unused]] auto frame : state) platform.StepFrame(runtime);
}
BENCHMARK(QuietFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
