/*
 * Drives coroutine flows frame by frame and checks when they resume, how cancellation and errors
 * travel along a chain of awaits, and what is freed with a scene. Steps are counted after an
 * await, so a flow that was ended early leaves no count.
 */
#include "engine/tween/Tweens.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Actor : Component {
  Task Sleep(float seconds, CancellationToken token = {}, TimeBase base = TimeBase::Scaled) {
    co_await Delay(seconds, token, base);
    ++steps;
  }
  Task Follow(Task other) {
    co_await other;
    ++steps;
  }
  Task Fail() {
    co_await NextFrame();
    throw InvalidOperationError("broken");
  }

  int steps = 0;
};

class Flows : public RuntimeTest {
 protected:
  Actor& actor = Spawn().Add<Actor>();
};

TEST_F(Flows, WaitForExactlyTheirTime) {
  // At half speed the scaled second takes 120 frames, and the unscaled one still takes 60.
  const Task scaled = actor.Sleep(1);
  const Task unscaled = actor.Sleep(1, {}, TimeBase::Unscaled);
  runtime->clock().timeScale = 0.5f;
  Frames(59);
  EXPECT_FALSE(unscaled.IsCompleted());
  Frames();
  EXPECT_TRUE(unscaled.IsCompleted());
  Frames(59);
  EXPECT_FALSE(scaled.IsCompleted());
  Frames();
  EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(Flows, AWaitBegunInAFrameIsNotOverInThatFrame) {
  struct Starter : Actor {
    // OnStart runs inside a frame, so even a wait of zero seconds is over only in the next one.
    void OnStart() override { Sleep(0).Forget(); }
  };
  const Actor& starter = Spawn().Add<Starter>();
  Frames();
  EXPECT_EQ(starter.steps, 0);
  Frames();
  EXPECT_EQ(starter.steps, 1);
}

TEST_F(Flows, CancellationSilentlyEndsTheFlowAndItsAwaiters) {
  CancellationSource cts;
  const Task outer = actor.Follow(actor.Follow(actor.Sleep(1, cts.Token())));
  cts.Cancel();
  // Begun with a token that is already cancelled. Renew then makes later tokens good again, so the
  // half-second sleep is the single step counted.
  Task late = actor.Sleep(0, cts.Token());
  cts.Renew();
  actor.Sleep(0.5f, cts.Token()).Forget();
  Frames();
  EXPECT_TRUE(outer.IsCompleted());
  actor.Follow(std::move(late)).Forget();
  Seconds(2);
  EXPECT_EQ(actor.steps, 1);
  EXPECT_EQ(runtime->flows().RunningCount(), 0);
}

TEST_F(Flows, AnErrorGoesUpToTheAwaiterAndIsLoggedOnce) {
  std::vector<Task> both;
  both.push_back(actor.Fail());
  both.push_back(actor.Sleep(0.5f));
  actor.Follow(WhenAll(actor, std::move(both))).Forget();
  [](const Object&)
      -> Task { co_await WaitUntil([]() -> bool { throw OutOfRangeError("condition"); }); }(actor).Forget();
  Seconds(1);
  // The step belongs to the sleep: it runs to its end although its neighbour failed, while Follow
  // gets the error and doesn't count.
  EXPECT_EQ(actor.steps, 1);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(HasSubstr("Thing"), HasSubstr("broken")), HasSubstr("condition")));
}

TEST_F(Flows, AwaitingFinishedFlowsDoesNotGrowTheStack) {
  std::set<const void*> depths;
  // Has no captures, since a coroutine doesn't keep its lambda's captures alive; what it needs
  // comes as parameters. Each run notes its stack address, and one distinct address means the
  // stack never grew.
  const auto atOnce = [](const Object&, std::set<const void*>* seen) -> Task {
    seen->insert(__builtin_frame_address(0));
    co_return;
  };
  const auto loop = [&](const Object& owner) -> Task {
    for (int i = 0; i < 100'000; ++i) co_await atOnce(owner, &depths);
  };
  EXPECT_TRUE(loop(actor).IsCompleted());
  EXPECT_EQ(depths.size(), 1u);

  Task chain = actor.Sleep(0);
  for (int i = 0; i < 100'000; ++i) chain = actor.Follow(std::move(chain));
  Frames();
  // One step from the sleep and one from each of the 100,000 followers, all within one frame.
  EXPECT_EQ(actor.steps, 100'001);
}

TEST_F(Flows, UnloadingASceneEndsItsFlowsTweensAndTimersAndFreesWhatTheyHold) {
  // Tells two things: its value rises if something ran, and its use count stays above 1 while a
  // flow or callback is still held.
  const auto held = std::make_shared<int>(0);
  Node& scene = LoadScene([](Node&) {});
  auto& doomed = scene.Add<Actor>();
  const auto hold = [](const Object&, std::shared_ptr<int> count, Task until) -> Task {
    co_await until;
    ++*count;
  };
  hold(doomed, held, doomed.Sleep(1)).Forget();
  hold(doomed, held, actor.Sleep(100)).Forget();
  // The owner survives here, but the flow it awaits doesn't, so this one has to end too.
  hold(actor, held, doomed.Sleep(1)).Forget();
  tween::Move(scene, kOne, 1).OnComplete([held] { ++*held; });
  tween::Move(actor.node(), kOne, 1).OwnedBy(doomed).OnComplete([held] { ++*held; });
  tween::DelayedCall(
      doomed, 1, [held] { ++*held; }, TimeBase::Unscaled);
  Sequence(doomed).AppendInterval(1).AppendCallback([held] { ++*held; }).SetLoops(kForever);

  Seconds(0.5);
  LoadScene([](Node&) {});
  // Read before another frame runs: unloading itself has to free the copies.
  EXPECT_EQ(held.use_count(), 1);
  Seconds(2);
  EXPECT_EQ(*held, 0);
}

}  // namespace
}  // namespace engine
