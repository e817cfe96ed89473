/*
 * Tests walkers that flee from a player, stroll about or are flung by a blast, in a scene built in
 * code. The fixture fills the pools for walkers and bodies, and each test adds trigger zones.
 * Walkers then come from a zone the player enters, or from Creat followed by Walk. Results are
 * read from what the pools have lent out, so a walker that has left is one no longer lent.
 */
#include <ranges>

#include "KitTest.h"
#include "kits/crowd/Passer.h"

namespace Kernova {
namespace {

constexpr int kCrowdLayer = 7;

void BuildModel(Node& model) {
  model.Add<MeshRenderer>(MeshBuilder().Box(kOne).Build())
      .node()
      .Add<Passer_look>()
      .node()
      .Add<Animator>()
      .AddState("Stand", Clip::Looping(1));
  // A hand is a path of names parted by '/'. A step that already exists is reused, so a prefix
  // common to both paths gives one bone, not two of the same name.
  for (const std::string_view hand : {Passer::kLeftHand, Passer::kRightHand}) {
    Node* bone = &model;
    for (const auto step : std::views::split(hand, '/')) {
      const std::string name(step.begin(), step.end());
      bone = bone->FindChild(name) ? bone->FindChild(name) : &bone->AddChild(name);
    }
  }
}

class Crowd : public KitTest {
 protected:
  Crowd() {
    runtime->layers().Define(kCrowdLayer, "ZonaPasser");
    LoadKit([](Node& root) {
      root.Add<PasserManager>();
      root.Add<DeadManager>();
      AddPool<DeadFactory>(
          root, [](Node& node) { node.Add<RigidBody>().node().Add<SphereCollider>().node().Add<Dead>(); });
      AddPool<PasserFactory>(root, [](Node& node) {
        node.tag = "Passer";
        node.SetLayer(kCrowdLayer);
        node.Add<SphereCollider>().SetTrigger(true);
        auto& passer = node.Add<Passer>();
        passer.ModelS = {{"Model", BuildModel}};
        passer.swordTemplate = passer.spearTemplate = passer.axeTemplate =
            passer.bagTemplate = {"Item", [](Node& item) { item.Add<MeshRenderer>(); }};
      });
    });
  }

  template <class Zone>
  Zone& AddZone(
      const Vec3& place, std::function<void(Zone&)> wire = [](Zone&) {}) {
    return Spawn([&](Node& node) {
             node.SetLocalPosition(place).SetLocalScale({2, 1, 2}).Add<BoxCollider>().SetTrigger(true);
             wire(node.Add<Zone>());
           })
        .template Get<Zone>();
  }

  IPasserManager& Passers() { return scene->Get<PasserManager>(); }
};

TEST_F(Crowd, RunnersFleeToTheFarthestZoneAndVanishThere) {
  Node& view = Spawn([](Node& node) {
    node.tag = "PlayerZonaView";
    node.Add<RigidBody>().SetKinematic(true);
    node.Add<SphereCollider>();
  });
  auto &near = AddZone<ZonaPasser>({-8, 0, 0}), &far = AddZone<ZonaPasser>({20, 0, 0});
  AddZone<ZonaPasser>(kZero, [&](ZonaPasser& start) {
    start.FriendZonaPasser = {near, far};
    start.transformPlayer = view;
  });
  // Lifting the player 9 units and putting it back at the start zone makes a new entry; the frames
  // after each move let it take effect.
  const auto visit = [&] {
    view.SetPosition(kUp * 9.f);
    Frames(2);
    view.SetPosition(kZero);
    Frames(2);
  };
  // A group may be empty.
  for (int tries = 0; tries < 9 && Lent<Passer>().empty(); ++tries, visit())
    platform.utcTicks += 20 * kTicksPerSecond;
  const auto runners = Lent<Passer>();
  Seconds(1);
  EXPECT_GT(runners.at(0)->node().Position().x, 3.5f);
  // These visits leave utcTicks alone, while the loop above adds 20 seconds before each of its
  // own, and no further runners come.
  for (int i = 0; i < 5; ++i) visit();
  EXPECT_EQ(Lent<Passer>(), runners);
  Seconds(3.5);
  EXPECT_TRUE(Lent<Passer>().empty());
}

TEST_F(Crowd, OnlyAnUnseenStrollerLeaves) {
  Passers().Creat().Walk(AddZone<ZonaPasserWalk>({0, 0, -100}));
  AbstractPasser& seen = Passers().Creat();
  seen.Walk(AddZone<ZonaPasserWalk>(kZero));
  // Both are still there at 9.9 seconds, and by 24.9 the one at z = -100 is gone. Once the camera
  // turns upward, the other goes too, within 10.1 seconds.
  Seconds(9.9);
  EXPECT_EQ(Lent<Passer>().size(), 2u);
  Seconds(15);
  EXPECT_THAT(Lent<Passer>(), testing::ElementsAre(&seen));
  Camera::Main().node().LookAt({0, 100, 0});
  Seconds(10.1);
  EXPECT_TRUE(Lent<Passer>().empty());
}

TEST_F(Crowd, ABlastFlingsThoseNearItAndPaysForEach) {
  auto& zone = AddZone<ZonaPasserWalk>({5, 0, 0});
  zone.node().tag = "ZonaPasserWalk";
  zone.node().SetLayer(kCrowdLayer);
  for (int i = 0; i < 3; ++i) Passers().Creat().Walk(zone);
  Passers().Creat().Walk(AddZone<ZonaPasserWalk>({15, 0, 0}));
  const std::int64_t before = Coins();
  Passers().BigBoom(kZero);
  EXPECT_TRUE(zone.isZonaDead);
  // No frame has passed since the blast: BigBoom marks the zone and takes back its three walkers
  // before it returns, while the one at x = 15 stays. The bodies fly during the two seconds that
  // follow.
  EXPECT_EQ(Lent<Passer>().size(), 1u);
  Seconds(2);
  ASSERT_EQ(Lent<Dead>().size(), 3u);
  for (const Dead* dead : Lent<Dead>()) EXPECT_GT(dead->node().Position().x, 30);
  EXPECT_EQ(Coins(), before + 3);
}

}  // namespace
}  // namespace Kernova
