/*
 * Plays clips on a small tree of nodes and compares the drawn pose with one worked out by hand.
 * Time passes in frames of a sixtieth of a second, but a pose reaches the nodes only through
 * PrepareDrawing, so positions are read through DrawnOffset.
 */
#include "engine/animation/Animator.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

TEST(Curve, EasesBetweenItsKeysAndHoldsBeyondThem) {
  // An ease shapes the stretch that leads to its key. Two keys at 0.5 make a jump, and at that
  // time the later one counts. At 0.75 the last stretch is half over: 10 + 10 * 0.5 * 0.5 = 12.5.
  const Curve curve{{0, 1}, {0.5f, 3, Ease::Linear}, {0.5f, 10}, {1, 20, Ease::InQuad}};
  const std::pair<float, float> cases[] = {{-1, 1}, {0.25f, 2}, {0.5f, 10}, {0.75f, 12.5f}, {2, 20}};
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  EXPECT_EQ(Curve().Evaluate(0.5f), 0);
  EXPECT_THROW((Curve{{1, 0}, {0, 1}}), InvalidOperationError);
}

class ClipTest : public RuntimeTest {
 protected:
  ClipTest() { arm.SetLocalPosition({0, 0, 7}); }

  Vec3 DrawnOffset() {
    runtime->PrepareDrawing();
    return arm.LocalPosition() - Vec3(0, 0, 7);
  }
  void ExpectDrawn(const Vec3& offset) { EXPECT_LT(Distance(DrawnOffset(), offset), 1e-3f); }

  Node& model = Spawn();
  Node& arm = model.AddChild("Body").AddChild("Arm");
  Animator& player = model.Add<Animator>();
  // The two clips move the same part along different axes, so x and y show each clip's share in a
  // blend.
  const SharedClip walk = Clip::Looping(1).Move("Body/Arm", [](float t) { return kRight * t; });
  const SharedClip strike = Clip::Once(1).Move("Body/Arm", {{0, kZero}, {1, kUp, Ease::Linear}});
  int ends = 0;
};

TEST_F(ClipTest, PosesPartsFromTheirRestAndOnlyForAPicture) {
  arm.SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(kOne * 2.f);
  player.Play(Clip(*walk).Turn("Body/Arm", {{0, {90, 0, 0}}}).Scale("Body/Arm", {{0, {3, 1, 1}}}));
  Seconds(1.25);
  // Frames have passed, yet the part is still at rest, as nothing has been drawn.
  EXPECT_EQ(arm.LocalPosition().x, 0);
  ExpectDrawn({0.25f, 0, 0});
  // The clip's turn takes up to forward, then the rest rotation takes forward to right; in the
  // other order the arm would end elsewhere.
  EXPECT_LT(Distance(arm.Up(), kRight), 1e-3f);
  EXPECT_EQ(arm.LocalScale(), Vec3(6, 2, 2));

  player.Stop();
  ExpectDrawn(kZero);
  EXPECT_THROW(player.Play(Clip::Once(1).Move("Tail", {{0, kUp}})), MissingObjectError);
}

TEST_F(ClipTest, PlayGoesOnWithAFadingClipAtTheSameFadeSpeed) {
  player.Play(walk);
  player.Play(strike, 0.4f);
  Seconds(0.2);
  ExpectDrawn({0.1f, 0.1f, 0});
  // The walk is still fading out, so it goes on from 0.2 instead of starting over. Half its weight
  // is left, so the way back takes only half of the 0.4 seconds.
  player.Play(walk, 0.4f);
  Seconds(0.2);
  ExpectDrawn({0.4f, 0, 0});
}

TEST_F(ClipTest, RestartFadesFromTheEarlierPlayOfTheSameClip) {
  player.Play(strike);
  Seconds(0.5);
  player.Restart(strike, 0.2f);
  Seconds(0.1);
  // Both plays weigh one half: the earlier has reached 0.6 and the new one 0.1.
  ExpectDrawn({0, (0.6f + 0.1f) / 2, 0});
}

TEST_F(ClipTest, TheEndEventComesOnceAtTheClipsSpeedAndMayPlayOn) {
  player.Restart(strike).SetSpeed(3).OnEnd(model, [&] { player.Play(walk).OnEnd(model, [&] { ++ends; }); });
  // At triple speed a clip of one second lasts 20 frames.
  Frames(19);
  EXPECT_EQ(player.Current(), strike.get());
  Frames();
  EXPECT_EQ(player.Current(), walk.get());
  Seconds(3);
  // The walk has gone round about three times by now, but its end event is told only once.
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(player.IsPlaying());
}

TEST_F(ClipTest, NoEndEventAfterAnotherPlayOrWithoutItsOwner) {
  player.Play(strike).OnEnd(model, [&] { ++ends; });
  // The long fade keeps the strike in the blend past its end, and still its event must not come.
  player.Play(walk, 5);
  Seconds(2);
  Node& owner = Spawn();
  player.Play(strike).OnEnd(owner, [&] { ++ends; });
  owner.Destroy();
  Seconds(2);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(player.IsPlaying());
  ExpectDrawn(kUp);
}

TEST_F(ClipTest, TheAnimatorFollowsIntegersAndUsesUpTriggers) {
  player.AddState("Stand", strike)
      .AddState("Run", walk)
      .AddTransition({.to = "Stand", .parameter = "Halt"})
      .AddTransition({.to = "Run", .parameter = "Run", .equals = 2});
  EXPECT_THROW(player.AddTransition({.to = "Fly", .parameter = "Run"}), KeyNotFoundError);
  player.SetInteger("Run", 1);
  Frames();
  EXPECT_EQ(player.State(), "Stand");

  player.SetInteger("Run", 2);
  Seconds(0.5);
  ExpectDrawn({0.5f, 0, 0});

  player.SetTrigger("Halt");
  Frames();
  EXPECT_EQ(player.State(), "Stand");
  // The trigger was used up by the frame before, while the integer is still 2, so the animator
  // goes back to Run.
  Frames();
  EXPECT_EQ(player.State(), "Run");
}

}  // namespace
}  // namespace engine
