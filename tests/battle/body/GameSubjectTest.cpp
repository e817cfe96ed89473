/*
 * Orders moves, turns and collision changes straight on the GameSubjects of lined-up units, with
 * no battle started, and checks velocity, touch and heading after a few frames.
 */
#include "BattleTest.h"

namespace game {
namespace {

using Body = BattleTest;

TEST_F(Body, RunsTouchesWhileSolidAndCoastsToAHalt) {
  GameSubject &runner = *One(kMine).gameSubject, &post = *One(kTheirs).gameSubject;
  field.LineUp();
  const Body2D& body = runner.node().Get<Body2D>();
  runner.BecomeSolid();
  post.cs_Collider2D->Set_BodyPhysical_YES();
  runner.cs_Move->MoveToTarget(Vec2(post.node().Position()));
  Frames(2);
  runner.cs_Move->StopMove();
  Frames(2);
  // StopMove does not zero the velocity: two frames later 0.64 of it is still there.
  EXPECT_NEAR(Length(body.Velocity()), 0.64f, 1e-4f);

  runner.cs_Move->MoveToTarget(Vec2(post.node().Position()));
  ASSERT_TRUE(RunUntil([&] { return runner.cs_Touch->IS_touch(post.node()); }, 4));
  post.BecomeGhost();
  Frames();
  EXPECT_FALSE(runner.cs_Touch->IS_touch(post.node()));

  // After UnInit and BecomeGhost one frame must bring an exact zero, not a coast.
  runner.UnInit();
  runner.BecomeGhost();
  Frames();
  EXPECT_EQ(body.Velocity(), Vec2(0));
}

TEST_F(Body, IgnoresTurnsOfLessThanADegree) {
  UnitOne& unit = One(kMine);
  field.LineUp();
  // Each turn starts from the heading the last one left: 40 to 40.5 is ignored, while 40 to 41.5
  // is 1.5 degrees and is taken.
  for (const auto& [wanted, shown] : {std::pair(40.f, 40.f), {40.5f, 40}, {41.5f, 41.5f}}) {
    const auto heading = [](float degrees) { return Euler(0, 0, degrees) * kRight; };
    unit.gameSubject->cs_Rot->LookToTarget(unit.Get_pos2() + Vec2(heading(wanted)), 0.1f);
    Seconds(0.2);
    EXPECT_THAT(unit.node().Up(), IsNear(heading(shown)));
  }
}

}  // namespace
}  // namespace game
