/*
 * Tests flat physics through small round units that log their contacts, "+B" for a start and "-B"
 * for an end. Take gives the log since the last Take, so each check covers only what happened
 * after the one before. Node changes are made between frames, and overlap queries have to see them
 * without waiting for a frame.
 */
#include "engine/math/Shapes.h"
#include "engine/physics2d/Collider2D.h"
#include "support/ContactLog.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

class Physics2DTest : public RuntimeTest {
 protected:
  // Naming the node is enough to build a unit: the initializers add the components in the order of
  // the members.
  struct Unit {
    Node& node;
    Body2D& body = node.Add<Body2D>();
    Collider2D& collider = node.Add<CircleCollider2D>(0.1f);
    ContactLog& log = node.Add<ContactLog>();

    void SetFighting(bool isFighting) {
      collider.SetTrigger(!isFighting);
      body.SetMotion(isFighting ? Motion::Dynamic : Motion::Kinematic);
    }
  };

  Unit AddUnit(std::string name, Vec2 at) {
    Node& node = Spawn().SetPosition({at, 0});
    node.name = std::move(name);
    return {node};
  }

  // The buffer holds three colliders, so the answer is never more than 3.
  static int CountAt(Vec2 center, LayerMask layers = kAllLayers) {
    std::array<Collider2D*, 3> found;
    return OverlapCircle(center, 0.2f, layers, found);
  }
};

TEST_F(Physics2DTest, ContactsFollowACollidersSwitchToTriggerAndBack) {
  // Two radii of 0.1 reach 0.2, so at 0.198 the units just overlap.
  Unit a = AddUnit("A", {0, 0}), b = AddUnit("B", {0.198f, 0});
  Frames(2);
  EXPECT_EQ(a.log.Take(), "+B");
  b.collider.SetTrigger(true);
  Frames();
  EXPECT_EQ(a.log.Take(), "-B");
  b.collider.SetTrigger(false);
  Frames();
  EXPECT_EQ(a.log.Take(), "+B");
  EXPECT_EQ(b.log.Take(), "+A-A+A");
}

TEST_F(Physics2DTest, ContactsEndWhenEverythingStopsAndWhenTheOtherGoes) {
  Unit a = AddUnit("A", {0, 0}), b = AddUnit("B", {0.198f, 0});
  Frames();
  a.SetFighting(false), b.SetFighting(false);
  Frames();
  EXPECT_EQ(a.log.Take(), "+B-B");

  a.SetFighting(true), b.SetFighting(true);
  Frames();
  b.node.SetActive(false);
  // The end of the contact is logged as the node is switched off, before another frame runs.
  EXPECT_EQ(a.log.Take(), "+B-B");
  EXPECT_EQ(CountAt({0, 0}), 1);

  b.node.SetActive(true);
  // Destroys the other unit from inside the contact's own callback; its end still has to be
  // logged.
  a.log.onStart = [](Node& other) { other.Destroy(); };
  Frames();
  EXPECT_EQ(a.log.Take(), "+B-B");
}

TEST_F(Physics2DTest, MassSurvivesSwitchesAndDecidesWhoIsPushed) {
  Unit light = AddUnit("Light", {0, 0}), heavy = AddUnit("Heavy", {0.3f, 0});
  heavy.body.SetMass(15);
  // Neither kind of switch may put the mass back to its default.
  heavy.SetFighting(false), heavy.SetFighting(true);
  heavy.node.SetActive(false), heavy.node.SetActive(true);
  light.body.SetVelocity({1.6f, 0});
  Seconds(0.5);
  // Both move on together: 1.6 * 1 / (1 + 15) = 0.1. With a lost mass it would be 0.8.
  EXPECT_NEAR(heavy.body.Velocity().x, 0.1f, 1e-3f);
}

TEST_F(Physics2DTest, WallsStopBodiesOfLayersThatCollideAndLeaveDepthAndTurnAlone) {
  runtime->layers().SetCollides(20, 21, false);
  Node& wall = Spawn().SetPosition({1.5f, 0, 0}).SetRotation(Euler(0, 0, 90));
  // Turned by 90 degrees, the box is 1 wide, so its near face is at 1.5 - 0.5 = 1 and a unit of
  // radius 0.1 stops at 0.9. It slides on to 0.5 * 2 = 1 in y. The ghost's layer ignores the wall.
  wall.Add<BoxCollider2D>(Vec2(10, 1));
  wall.SetLayer(20);
  Unit unit = AddUnit("Unit", {0, 0}), ghost = AddUnit("Ghost", {0, 3});
  ghost.node.SetLayer(21);
  unit.node.SetPosition({0, 0, -2}).SetRotation(Euler(0, 0, 30));
  unit.body.SetVelocity({1, 0.5f}), ghost.body.SetVelocity({1, 0});
  ghost.body.SetAngularVelocity(45);
  Seconds(2);
  EXPECT_LT(Distance(unit.node.Position(), Vec3(0.9f, 1, -2)), 0.02f);
  EXPECT_EQ(unit.node.Rotation(), Euler(0, 0, 30));
  EXPECT_NEAR(ghost.body.Position().x, 2, 1e-3f);
  EXPECT_NEAR(ToEuler(ghost.node.Rotation()).z, 90, 0.01f);
}

TEST_F(Physics2DTest, AKinematicChildRidesAlongAndADynamicOneKeepsItsOwnCourse) {
  Unit stray = AddUnit("Stray", {0, 5}), rider = AddUnit("Rider", {0, 0}), horse = AddUnit("Horse", {0, 0});
  horse.SetFighting(false);
  horse.node.SetParent(rider.node), stray.node.SetParent(rider.node);
  rider.body.SetVelocity({2, 0});
  Seconds(1);
  // The rider and its kinematic horse are both at the new place. The horse is a trigger, so the
  // two don't collide.
  EXPECT_EQ(CountAt({2, 0}), 2);
  EXPECT_LT(Distance(stray.body.Position(), Vec2(0, 5)), 1e-4f);
  EXPECT_EQ(rider.log.Take(), "");
}

TEST_F(Physics2DTest, OverlapsSeeMovedAndScaledNodesAtOnceUpToTheBuffersSize) {
  Node& cell = Spawn();
  Unit unit = AddUnit("Unit", {0, 0});
  unit.SetFighting(false);
  unit.node.SetLayer(30);
  unit.node.SetParent(cell);
  Frames();
  cell.SetPosition({5, 0, 0});
  // No frame has run since the move. The circle and the unit reach 0.2 + 0.1 = 0.3, which covers
  // 0.29 but not the diagonal of 0.354 below, until the doubled scale makes it 0.4.
  EXPECT_EQ(CountAt({5.29f, 0}, MaskOfLayer(30)), 1);
  EXPECT_EQ(CountAt({5.29f, 0}, MaskOfLayer(0)), 0);
  EXPECT_EQ(CountAt({5.25f, 0.25f}), 0);
  cell.SetLocalScale(kOne * 2.f);
  EXPECT_EQ(CountAt({5.25f, 0.25f}), 1);

  cell.SetLocalScale(kZero);
  for (int i = 0; i < 5; ++i) AddUnit("Other", {5, 0});
  EXPECT_EQ(CountAt({5, 0}), 3);
}

TEST_F(Physics2DTest, APressingCrowdStaysWithinItsWallsAndRunsTheSameEveryTime) {
  const auto run = [this] {
    Restart();
    Node& walls = Spawn();
    for (const float side : {-1.5f, 1.5f}) {
      // Walls 1 thick and centred at 1.5 leave an inner room from -1 to 1.
      walls.Add<BoxCollider2D>(Vec2(1, 4), Vec2(side, 0));
      walls.Add<BoxCollider2D>(Vec2(4, 1), Vec2(0, side));
    }
    std::vector<Unit> crowd;
    // Twelve to a row and 0.15 apart, the units overlap from the start, as each is 0.2 wide.
    for (int i = 0; i < 144; ++i)
      crowd.push_back(AddUnit(std::to_string(i), Vec2(i % 12, i / 12) * 0.15f - 0.8f));
    for (int step = 0; step < 120; ++step) {
      // Set anew for every frame, so the crowd keeps pressing into a corner.
      for (Unit& unit : crowd) unit.body.SetVelocity({3, 1});
      Frames();
    }
    std::string story;
    for (Unit& unit : crowd) {
      EXPECT_TRUE((Rect{Vec2(-1), Vec2(1)}.Contains(unit.body.Position())));
      story += unit.log.Take();
    }
    return story;
  };
  // Contacts have to come in the same order too, since each log is part of the story.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine
