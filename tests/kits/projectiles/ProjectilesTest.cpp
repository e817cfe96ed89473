/*
 * Checks the flight, impact and reuse of bullets, shot in a small scene with a floor and a pool of
 * one bullet kind. LoadRange builds that scene, AddTarget hangs targets in the air, and the tests
 * shoot through the manager, let time pass and then look at what is still lent. The last test uses
 * the Bullet2 manager and pool instead, and counts frames.
 */
#include "KitTest.h"
#include "kits/projectiles/Bullet2.h"
#include "kits/projectiles/Bullets.h"

namespace Kernova {
namespace {

using enum WhereTargetBullet;

class Projectiles : public KitTest {
 protected:
  template <class Kind>
  IBulletManager& LoadRange() {
    return LoadKit([](Node& root) {
             AddFloor(root);
             root.Add<BulletManager>();
             AddPool<BulletFactory>(root, [](Node& node) {
               node.Add<RigidBody>();
               // Only the arrow is a trigger, so the physics does not stop it at a target and it
               // can pass those it ignores.
               node.Add<SphereCollider>(0.1f).SetTrigger(std::same_as<Kind, Bullet_strela>);
               auto& renderer = node.Add<MeshRenderer>(nullptr, MakeMaterial({.color = kRed}));
               node.Add<ParticleEmitter>(ParticleEffect{.rate = 5});
               auto& bullet = node.Add<Kind>();
               if constexpr (std::same_as<Kind, Bullet_moreMat_iskra>) bullet._rendererS = {renderer};
               if constexpr (std::same_as<Kind, Bullet_strela>) {
                 bullet._renderer = renderer;
                 bullet.pointFire = bullet.arrowMesh = node.AddChild("Shaft");
               }
             });
           })
        .template Get<BulletManager>();
  }

  Node& AddTarget(WhereTargetBullet kind, const Vec3& place) {
    return Spawn([=](Node& node) {
      // Kinematic, so the target stays in the air without falling.
      node.SetLocalPosition(place).Add<RigidBody>().SetKinematic(true);
      node.Add<BoxCollider>();
      node.Add<TargetBullet_fly>().whereTargetBullet = kind;
    });
  }

  template <class Shell>
  void ExpectShellToFadeAndTurnInert() {
    IBulletManager& bullets = LoadRange<Shell>();
    bullets.Shot({0, 1, 0}, kZero, nullptr);
    Shell& shell = *Lent<Shell>().at(0);
    // Held through the fade and the give-back, so it is this very material that must turn white
    // and then red again for the next lending.
    const Material& material = *shell.node().template Get<MeshRenderer>().GetMaterial();
    Seconds(2);
    EXPECT_EQ(material.GetColor(), kWhite);
    // A shell that has faded on the ground no longer reacts to an enemy; needDel still ends it.
    EXPECT_FALSE(shell.Order(enemyStaticElive));
    shell.Order(needDel);
    EXPECT_FALSE(shell.IsRunning());
    EXPECT_EQ(material.GetColor(), kRed);

    AddTarget(enemyDinamicElive, {0, 2, 3});
    bullets.Shot({0, 2, 0}, {0, 2, 9}, nullptr);
    Seconds(0.5);
    EXPECT_TRUE(Lent<Shell>().empty());
    EXPECT_EQ(Lent<FireBoom>().size(), 1u);
  }
};

TEST_F(Projectiles, AGrenadeBurstsOnATargetAndKnocksAwayWhatIsNear) {
  IBulletManager& bullets = LoadRange<Bullet_granatomet>();
  const auto& hit = AddTarget(enemyStaticElive, {5, 2, 0}).Get<RigidBody>();
  const auto& beside = AddTarget(wall, {4.6f, 2, 0.8f}).Get<RigidBody>();
  const auto& afar = AddTarget(wall, {5, 2, -3}).Get<RigidBody>();
  bullets.Shot({0, 2, 0}, {9, 2, 0}, nullptr);
  // Stops as soon as the grenade is gone, so the speeds below are read right after the blast.
  ASSERT_TRUE(RunUntil([&] { return Lent<AbstractBullet>().empty(); }, 1));
  EXPECT_THAT(hit.Velocity(), IsWithin(0.1f, Vec3(10, 0, 0)));
  EXPECT_GT(beside.Velocity().z, 5);
  // The neighbour stands about 0.9 from the target that is hit, this one 3 away. That it is still
  // kinematic shows that the blast left it alone.
  EXPECT_TRUE(afar.IsKinematic());
  EXPECT_THAT(platform.playedHaptics, testing::ElementsAre(HapticPreset::SoftImpact));
  Seconds(1.9);
  // The blast is still out after 1.9 seconds and back in its pool by 2.1.
  EXPECT_EQ(Lent<FireBoom>().size(), 1u);
  Seconds(0.2);
  EXPECT_TRUE(Lent<FireBoom>().empty());
}

TEST_F(Projectiles, AShellFadesOnTheGroundAndBurstsOnAnEnemy) {
  ExpectShellToFadeAndTurnInert<Bullet_oneMat>();
  ExpectShellToFadeAndTurnInert<Bullet_moreMat>();
  ExpectShellToFadeAndTurnInert<Bullet_moreMat_iskra>();
}

TEST_F(Projectiles, AnArrowPassesWhatItIgnoresAndSticksInTheRest) {
  IBulletManager& bullets = LoadRange<Bullet_strela>();
  const auto& ghost = AddTarget(ignor, {0, 2, 2}).Get<RigidBody>();
  AddTarget(enemyStaticElive, {0, 2, 5});
  Node& bow = Spawn().SetLocalScale(Vec3(3));
  bullets.Shot({0, 2, 0}, {0, 2, 9}, &bow);
  Seconds(1);
  Bullet_strela& arrow = *Lent<Bullet_strela>().at(0);
  EXPECT_NEAR(arrow.node().Position().z, 4.5, 0.25);
  EXPECT_TRUE(arrow.node().Get<RigidBody>().IsKinematic() && ghost.IsKinematic());
  EXPECT_EQ(bow.ChildCount(), 0);
  EXPECT_EQ(Lent<FireBoom>().size(), 1u);

  bullets.DelBullet(arrow);
  bullets.Shot({5, 2, 0}, {5, 2, 3}, &bow);
  Seconds(1);
  // The aim gives only the direction: the arrow flies on past z = 3 and is 10 units from its start
  // after one second. Its scale is 1 although the bow's is 3.
  EXPECT_THAT(arrow.node().Position(), IsWithin(0.3f, Vec3(5, 2, 10)));
  EXPECT_THAT(arrow.node().Scale(), IsNear(kOne));
}

TEST_F(Projectiles, AStraightShotGoesBackOnArrival) {
  LoadKit([](Node& root) {
    root.Add<Bullet2Manager>();
    AddPool<Bullet2Factory>(root, [](Node& node) { node.Add<Bullet2_std>(); });
  })
      .Get<Bullet2Manager>()
      .Shot(kZero, {15.2f, 0, 0});
  Frames(29);
  // The shot moves 0.5 a frame: 29 frames make 14.5. The next step would reach 15, still 0.2 short
  // of the goal, yet the shot must already be back by then.
  EXPECT_THAT(Lent<Bullet2_std>().at(0)->node().Position(), IsNear(Vec3(14.5f, 0, 0)));
  Frames();
  EXPECT_TRUE(Lent<Bullet2_std>().empty());
}

}  // namespace
}  // namespace Kernova
