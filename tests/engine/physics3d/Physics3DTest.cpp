/*
 * Tests rays, overlaps, bodies and triggers in space against positions that can be worked out by
 * hand. Place makes a collider without a body, which stays put; Drop adds a body and a contact
 * log, so it can fall and report. In a log, "+" and "-" mark contacts, "(" and ")" entering and
 * leaving a trigger. Queries have to see a changed node at once, while contacts and triggers need
 * frames to pass.
 */
#include "engine/physics3d/Queries.h"
#include "engine/physics3d/RigidBody.h"
#include "support/ContactLog.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

// A pyramid without a base, 2 wide and 1 high.
Mesh Tent() {
  Mesh mesh;
  mesh.SetPositions({{0, 1, 0}, {-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
  mesh.SetIndices({0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1});
  return mesh;
}

class Physics3DTest : public RuntimeTest {
 protected:
  struct Thing {
    Node& node;
    Collider& collider;
    RigidBody& body = node.Add<RigidBody>();
    ContactLog& log = node.Add<ContactLog>();
  };

  template <class Kind = BoxCollider, class... Args>
  Kind& Place(std::string name, const Vec3& at, Args... args) {
    Node& node = Spawn().SetPosition(at);
    node.name = std::move(name);
    return node.Add<Kind>(args...);
  }
  template <class Kind = BoxCollider, class... Args>
  Thing Drop(std::string name, const Vec3& at, Args... args) {
    Collider& collider = Place<Kind>(std::move(name), at, args...);
    return {collider.node(), collider};
  }
  // The centre is half a unit down, which puts the top at y = 0.
  Collider& AddFloor() { return Place("Floor", {0, -0.5f, 0}, Vec3(100, 1, 100)); }

  // A miss gives an empty name, so the colliders in a test need names of their own.
  static std::string NameHit(const Ray& ray, float length = 50, LayerMask layers = kAllLayers) {
    const auto hit = CastRay(ray, length, layers);
    return hit ? hit->collider->node().name : "";
  }
};

TEST_F(Physics3DTest, ARayHitsTheNearestRunningColliderOfItsLayersWithinItsLength) {
  Place<SphereCollider>("Far", {0, 0, 10}).node().SetLayer(31);
  // The last argument shifts the box within its node: its centre is at 5 and its near face at 4.5.
  Collider& near = Place("Near", {0, 0, 4}, kOne, kForward);
  const RayHit hit = CastRay({}, 50).value();
  EXPECT_EQ(hit.collider, &near);
  EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
  EXPECT_LT(Distance(hit.normal, -kForward), 0.01f);
  EXPECT_EQ(NameHit({}, 4.4f), "");
  EXPECT_EQ(NameHit({}, 50, MaskOfLayer(31)), "Far");
  EXPECT_EQ(NameHit({}, 50, 0), "");
  // The ray starts inside the near box, which spans 4.5 to 5.5, and must not hit it.
  EXPECT_EQ(NameHit({{0, 0, 5.1f}}), "Far");
  near.node().SetActive(false);
  EXPECT_EQ(NameHit({}), "Far");
}

TEST_F(Physics3DTest, ADistantRayTellsCellsApartWhereverTheirParentHasJustMoved) {
  Node& board = Spawn();
  Place("Low", kZero, Vec3(1, 1, 0.1f)).node().SetParent(board);
  Place("High", kUp, Vec3(1, 1, 0.1f)).node().SetParent(board);
  const Vec3 eye(0, -31.59f, -32);
  // The cells meet at y = 0.5, and the aims at 0.47 and 0.53 pass closely on either side, from
  // over 40 units away. The board moves just before each set of rays, with no frame between.
  for (const float scale : {1.f, 0.5f, 1.3f}) {
    board.SetPosition({scale, -5 * scale, 0}).SetLocalScale(kOne * scale);
    const auto aimAt = [&](float x, float y) {
      return NameHit({eye, Normalized(board.ToWorld({x, y, -0.05f}) - eye)});
    };
    EXPECT_EQ(aimAt(0.48f, 0.47f), "Low");
    EXPECT_EQ(aimAt(-0.48f, 0.53f), "High");
    EXPECT_EQ(aimAt(0.53f, 0), "");
  }
}

TEST_F(Physics3DTest, AMeshColliderIsHollowUnlessConvexAndFollowsANewMesh) {
  MeshCollider& tent = Place<MeshCollider>("Tent", kZero);
  const Ray up{{0.5f, -1, 0}, kUp};
  EXPECT_EQ(NameHit(up), "");
  tent.SetMesh(Tent());
  // At x = 0.5 the roof is 0.5 high, so a ray from y = -1 travels 1.5 and meets it from below.
  // Once convex, the shape has a base at y = 0 and the ray stops after 1.
  EXPECT_NEAR(CastRay(up, 9).value().distance, 1.5f, 0.02f);
  std::array<Collider*, 1> found;
  // This sphere floats inside the hollow tent without touching a side; the next one touches the
  // roof.
  EXPECT_EQ(OverlapSphere({0, 0.3f, 0}, 0.1f, kAllLayers, found), 0);
  EXPECT_EQ(OverlapSphere({0.5f, 0.45f, 0}, 0.1f, kAllLayers, found), 1);
  tent.SetConvex(true);
  EXPECT_NEAR(CastRay(up, 9).value().distance, 1, 0.02f);
  EXPECT_EQ(OverlapSphere({0, 0.3f, 0}, 0.1f, kAllLayers, found), 1);
}

TEST_F(Physics3DTest, AnOverlapFillsNoMoreThanItsBuffer) {
  for (const float z : {6.f, 9.f, 0.f, 3.f}) Place("Box", {0.8f, 0, z}).SetTrigger(true);
  std::array<Collider*, 3> found;
  // The sphere reaches four boxes, but the buffer has room for three. Triggers count as well.
  EXPECT_EQ(OverlapSphere(kZero, 10, kAllLayers, found), 3);
  // The nearest edge of the box is about 0.57 away, beyond the radius of 0.5, although the bounds
  // of the two shapes overlap.
  EXPECT_EQ(OverlapSphere({-0.1f, 0.9f, 0}, 0.5f, kAllLayers, found), 0);
}

TEST_F(Physics3DTest, BodiesFallComeToRestAndFallOnWhenTheFloorGoes) {
  Collider& floor = AddFloor();
  Thing cube = Drop("Cube", {0, 2, 0}), shard = Drop<MeshCollider>("Shard", {5, 2, 0});
  shard.node.Get<MeshCollider>().SetMesh(Tent());
  Seconds(4);
  EXPECT_NEAR(cube.node.Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(shard.node.Position().y, 0, 0.03f);
  // Exactly zero, so the cube has come to rest. Removing the floor has to set it moving again.
  EXPECT_EQ(cube.body.Velocity(), kZero);
  floor.node().Destroy();
  Seconds(1);
  EXPECT_EQ(cube.log.Take(), "+Floor-Floor");
  EXPECT_LT(cube.node.Position().y, -3);
}

TEST_F(Physics3DTest, ImpulsesCountTheMassAndAKinematicBodyStaysWhereItIsPut) {
  Node& node = Spawn();
  RigidBody& body = node.Add<RigidBody>();
  body.SetGravity(false);
  body.SetMass(4);
  body.AddImpulse({8, 0, 0});
  body.AddVelocity({0, 0, 1});
  body.SetAngularVelocity({0, kPi / 2, 0});
  Seconds(1);
  // The impulse is divided by the mass, 8 / 4 = 2, while AddVelocity ignores it. A quarter turn
  // brings forward round to right.
  EXPECT_LT(Distance(node.Position(), Vec3(2, 0, 1)), 1e-3f);
  EXPECT_LT(Distance(node.Forward(), kRight), 0.06f);

  body.SetKinematic(true);
  body.SetGravity(true);
  body.AddImpulse(kOne);
  node.SetPosition({0, -1000, 0});
  Seconds(1);
  body.SetKinematic(false);
  Seconds(1);
  // Only the last second counts: a fall of about 4.95. The earlier speed and the impulse given
  // while kinematic must not come back, or x and z would have changed.
  EXPECT_LT(Distance(node.Position(), Vec3(0, -1004.95f, 0)), 0.1f);
}

TEST_F(Physics3DTest, AMaterialHoldsFromTheMomentItIsSet) {
  AddFloor();
  Thing cube = Drop("Cube", {0, 0.5f, 0}), ball = Drop<SphereCollider>("Ball", {0, 3, 9});
  cube.collider.material = {.friction = 0};
  ball.collider.material = {.bounciness = 0.8f};
  cube.body.SetVelocity({5, 0, 0});
  Seconds(0.9);
  // The material was set after the body was made, and the cube still slides without slowing down.
  EXPECT_NEAR(cube.body.Velocity().x, 5, 0.05f);
  EXPECT_GT(ball.body.Velocity().y, 2);
  // Friction returns under a cube that is already sliding, with the contact unbroken.
  cube.collider.material = {};
  Seconds(1.5);
  EXPECT_NEAR(cube.body.Velocity().x, 0, 0.05f);
}

TEST_F(Physics3DTest, AFastShellPassesATriggerButNotAThinWall) {
  Place("Zone", {0, 0, 3}, Vec3(2)).SetTrigger(true);
  Place("Wall", {0, 0, 8}, Vec3(9, 9, 0.05f));
  Thing shell = Drop<SphereCollider>("Shell", kZero, 0.1f);
  shell.body.SetGravity(false);
  // At 41 a second the shell moves about 0.68 a frame, far more than the wall's 0.05, so checking
  // only its place at each frame could miss the wall.
  shell.body.SetVelocity({0, 0, 41});
  shell.log.onStart = [&](Node&) { shell.node.SetActive(false); };
  Seconds(1);
  EXPECT_EQ(shell.log.Take(), "(Zone)Zone+Wall-Wall");
  EXPECT_LT(shell.node.Position().z, 8);
}

TEST_F(Physics3DTest, AKinematicBodyEntersTriggersOfTheLayersItCollidesWith) {
  runtime->layers().SetCollides(0, 5, false);
  Collider& zone = Place("Zone", {5, 0, 0}, Vec3(4));
  zone.SetTrigger(true);
  Thing view = Drop("View", kZero);
  view.body.SetKinematic(true);
  Frames(2);
  view.node.SetPosition({5, 0, 0});
  // Staying inside for several frames gives one entry, not one a frame.
  Frames(5);
  EXPECT_EQ(view.log.Take(), "(Zone");
  // Layers 0 and 5 don't collide, so the change of layer counts as leaving, although nothing has
  // moved.
  zone.node().SetLayer(5);
  Frames();
  EXPECT_EQ(view.log.Take(), ")Zone");
  zone.node().SetLayer(0);
  Frames();
  view.node.SetPosition(kZero);
  Frames();
  EXPECT_EQ(view.log.Take(), "(Zone)Zone");
}

TEST_F(Physics3DTest, ABodyThatIsLentAgainDoesNotHearOfItsLastHit) {
  Thing a = Drop("A", kZero), b = Drop("B", {0.9f, 0, 0});
  // Switches the other body off and on again elsewhere during the callback, as when a body is
  // reused. B's own report of the hit must not reach it in its new life.
  a.log.onStart = [](Node& other) {
    other.SetActive(false);
    other.SetPosition({9, 0, 0}).SetActive(true);
  };
  Frames(3);
  EXPECT_EQ(a.log.Take(), "+B-B");
  EXPECT_THAT(b.log.Take(), testing::Not(testing::HasSubstr("+")));
}

TEST_F(Physics3DTest, AHeapFallsTheSameEveryTime) {
  const auto run = [this] {
    Restart();
    AddFloor();
    std::vector<Thing> heap;
    for (int i = 0; i < 30; ++i)
      heap.push_back(Drop(std::to_string(i), {i % 3 * 0.7f, 1 + i * 1.1f, i % 4 * 0.3f}));
    Seconds(4);
    std::string story;
    // Adds the final x to the contacts, so a small drift between the runs shows as well.
    for (Thing& thing : heap) story += thing.log.Take() + std::to_string(thing.node.Position().x);
    return story;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine
