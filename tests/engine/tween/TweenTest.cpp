/*
 * Runs tweens on one node that starts at x = 2 and checks where it stands after a given time.
 * Callbacks leave letters in marks, so that their order and number can be compared as text. The
 * easing curves are checked by themselves, without a runtime.
 */
#include "engine/tween/Tweens.h"
#include "support/Near.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

class Tweens : public RuntimeTest {
 protected:
  std::function<void()> Note(char mark) {
    return [this, mark] { marks += mark; };
  }

  Node& node = Spawn().SetPosition({2, 0, 0});
  std::string marks;
};

TEST_F(Tweens, StandWhereTheirSettingsSayAfterHalfASecond) {
  const auto linear = [&](float to, float duration) {
    return tween::MoveX(node, to, duration).SetEase(Ease::Linear);
  };
  // All start at x = 2. Moving to 6, the default ease has covered 3/4 of the way at half time,
  // hence 5. A delay of 0.25 leaves a quarter: 2 + 1 = 3. Loops of 0.4 are 0.1 into their second
  // round, at 3 when restarting and at 5 when coming back.
  const std::pair<std::function<void()>, float> cases[] = {
      {[&] { tween::MoveX(node, 6, 1); }, 5},
      {[&] { linear(6, 1).SetRelative(); }, 5},
      {[&] { linear(6, 1).From(-6.f); }, 0},
      {[&] { linear(12, 4).SetSpeedBased(); }, 4},
      {[&] { linear(6, 1).SetDelay(0.25f); }, 3},
      {[&] { linear(6, 0.4f).SetLoops(kForever); }, 3},
      {[&] { linear(6, 0.4f).SetLoops(2, Loop::Yoyo); }, 5},
      {[&] { linear(6, 0.1f).SetLoops(2, Loop::Yoyo); }, 2},
      {[&] { linear(6, 0); }, 6},
      {[&] { linear(2, 4).SetSpeedBased(); }, 2},
  };
  for (int index = 0; const auto& [start, x] : cases) {
    // Ends what the last case left running, above all the endless loop.
    tween::Kill(node.SetPosition({2, 0, 0}));
    start();
    Seconds(0.5);
    EXPECT_NEAR(node.Position().x, x, 1e-3) << "case " << index++;
  }
}

TEST_F(Tweens, TurnTheShortWayUnlessRelative) {
  node.SetRotation(Euler(0, 0, 350));
  tween::LocalRotate(node, {0, 0, 30}, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  // From 350 to 30 is 40 degrees forwards, so halfway is 370, that is 10.
  EXPECT_NEAR(ToEuler(node.Rotation()).z, 10, 0.01);
  tween::Kill(node);
  tween::Rotate(node, {0, 0, 360}, 1).SetRelative().SetEase(Ease::Linear);
  Seconds(0.5);
  // Relative, the full 360 counts: 10 + 180 = 190.
  EXPECT_NEAR(ToEuler(node.Rotation()).z, 190, 0.01);
}

TEST_F(Tweens, KillIsSilentAndCompleteJumpsToTheEnd) {
  const Tween killed = tween::MoveX(node, 9, 1).OnComplete(Note('k'));
  tween::Kill(node);
  // Completing again from within the update must not finish the tween twice; one c is expected.
  tween::MoveY(node, 9, 1).OnComplete(Note('c')).OnUpdate([&] { tween::Complete(node); });
  tween::Complete(node);
  EXPECT_FALSE(tween::IsTweening(node));
  Seconds(2);
  const Tween reusing = tween::MoveZ(node, 1, 1), second = tween::MoveZ(node, 1, 1);
  // The old handle may point to a place that a new tween has taken over and must not kill it.
  killed.Kill();
  EXPECT_TRUE(reusing.IsPlaying() && second.IsPlaying());
  EXPECT_EQ(marks, "c");
  EXPECT_EQ(node.Position(), Vec3(2, 9, 0));
}

TEST_F(Tweens, ASequenceKeepsItsOrderThroughLoopsAndLongFrames) {
  Sequence(node)
      .AppendCallback(Note('a'))
      .Append(tween::MoveX(node, 4, 0.02f).OnComplete(Note('b')))
      .Join(tween::MoveY(node, 4, 0.01f))
      .AppendInterval(0.01f)
      .Append(tween::MoveX(node, 1, 0.01f).SetRelative())
      .AppendCallback(Note('c'))
      .SetLoops(3)
      .OnComplete(Note('!'));
  // One round lasts 0.04, so this single step covers two and a half rounds. It must make up the
  // skipped callbacks in order.
  runtime->Step(0.1f);
  EXPECT_EQ(marks, "abcabcab");
  runtime->Step(0.1f);
  EXPECT_EQ(marks, "abcabcabc!");
  // The rounds start afresh, so the relative step ends at 4 + 1 = 5 and doesn't add up over three
  // rounds.
  EXPECT_EQ(node.Position(), Vec3(5, 4, 0));
}

TEST_F(Tweens, AShakeStaysWithinItsStrengthAndEndsAtRest) {
  tween::ShakePosition(node, {.duration = 1, .strength = {0, 0.5f, 0}});
  float reach = 0;
  for (int frame = 0; frame < 60; ++frame, Frames())
    reach = std::max(reach, Distance(node.Position(), Vec3(2, 0, 0)));
  // The lower bound proves that the node moved at all.
  EXPECT_THAT(reach, testing::AllOf(testing::Gt(0.05f), testing::Le(0.5f)));
  EXPECT_THAT(node.Position(), IsNear(Vec3(2, 0, 0)));
}

TEST_F(Tweens, AFailingCallbackIsLoggedOnceAndTheOthersGoOn) {
  tween::MoveX(node, 4, 1).OnUpdate([] { throw InvalidOperationError("broken"); });
  tween::DelayedCall(node, 0, Note('a'));
  Seconds(0.5);
  EXPECT_EQ(marks, "a");
  // The callback would throw in each of many frames; a single error shows that it isn't called
  // again.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST(Easing, EveryCurveIsContinuousFromZeroToOne) {
  // Relies on the eases being numbered from 0 with InOutBounce last; one added after it would not
  // be tested.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      // A step of 0.001 may change the value by 0.025 at most, which leaves room for steep curves
      // but not for a jump.
      ASSERT_NEAR(Eased(Ease(ease), step / 1000.f), Eased(Ease(ease), (step + 1) / 1000.f), 0.025) << ease;
    }
  }
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
  // The first half is 8 * t^4, and 8 / 256 = 0.03125.
  EXPECT_FLOAT_EQ(Eased(Ease::InOutQuart, 0.25f), 0.03125f);
}

}  // namespace
}  // namespace engine
