/*
 * Checks values that move towards a target at a given speed, and a hero steered by the finger. The
 * value tests share a fixture whose callback collects each reported number in `reports`, so a
 * missing, extra or misplaced report fails the comparison. The hero test builds a body with its
 * mover and reads its velocity while the finger moves.
 */
#include "KitTest.h"
#include "kits/hero/HeroMover_Std.h"
#include "kits/hero/HeroRot_Std.h"

namespace Kernova {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Following : public KitTest {
 protected:
  IDoMattManager& values = LoadKit([](Node& root) { root.Add<DoMattManager>(); }).Get<DoMattManager>();
  std::vector<float> reports;
  const std::function<void(float)> report = [this](float value) { reports.push_back(value); };
};

TEST_F(Following, ValuesArriveExactlyAndThenFallSilent) {
  const auto number = values.Create_DoMatt_float();
  number->Set_Start(0, 4, report);
  number->Set_Delay(1.5f);
  number->Set_need(10);
  const auto angle = values.Create_DoMatt_angle();
  angle->Init(350, 15, report);
  angle->Set_need(10);
  // Ticked by hand in steps of 1, with no frame in between. The number goes 4, 8, then stops at 10
  // instead of 12; a first report of 2 would mean that the half tick left after the delay was
  // spent on moving. The angle takes the short way from 350 through 365 and ends on 10 itself, not
  // 370.
  for (DoMatt_tween* value : std::array<DoMatt_tween*, 2>{number.get(), angle.get()}) {
    for (int tick = 0; tick < 6; ++tick) value->Update(1);
  }
  EXPECT_THAT(reports, ElementsAre(4, 8, 10, 365, 10));

  const auto direction = values.Create_DoMatt_rot();
  direction->Init(kForward * 2.f, kPi / 2, [](const Vec3&) {});
  direction->Set_need(-kForward * 2.f);
  Seconds(1);
  // A quarter turn is done after one second. Only z is checked, since a half turn may go round
  // either side.
  EXPECT_NEAR(direction->posNow.z, 0, 1e-3);
  Seconds(1.1);
  EXPECT_THAT(direction->posNow, IsNear(-kForward * 2.f));
}

TEST_F(Following, ACallbackMayDisposeAndCreateValues) {
  auto first = values.Create_DoMatt_vector3(), second = values.Create_DoMatt_vector3();
  second->Init(kZero, 1, [&](const Vec3&) { report(-1); });
  second->Set_need(kOne);
  first->Init(kZero, 1, [&](const Vec3&) {
    // The exchange keeps the value alive until Dispose returns. A second call of this callback
    // would go through a null pointer, and a tick of `second` would report -1.
    std::exchange(first, nullptr)->Dispose();
    second->Dispose();
    const auto third = values.Create_DoMatt_float();
    third->Set_Start(0, 600, report);
    third->Set_Fade(0.3f);
    third->Set_need(1);
  });
  first->Set_need(kOne);
  Seconds(1);
  EXPECT_THAT(reports, ElementsAre(0, 1));
}

TEST_F(Following, TheHeroFollowsTheJoystickAndStandsWhileHeFacesAway) {
  Node& hero = Spawn([](Node& node) {
    auto& body = node.Add<RigidBody>();
    body.SetRotationLocked(true);
    body.SetGravity(false);
    node.Add<SphereCollider>().node().Add<HeroRot_Std>().node().Add<Hero_PL_Std>();
    auto& mover = node.Add<HeroMover_Std>();
    mover.myRigidbody = body;
    mover.maxSpeed = 4;
  });
  Node& slider = Spawn().Add<DvigPL>().node();
  // A reference, so each check below reads the body's current velocity.
  const Vec3& velocity = hero.Get<RigidBody>().Velocity();
  Press({100, 800});
  MoveTo({475, 800});
  Seconds(1);
  EXPECT_THAT(velocity, IsNear(Vec3(4, 0, 0)));
  EXPECT_THAT(hero.Forward(), IsNear(kRight));
  EXPECT_GT(hero.Position().x, 2);
  EXPECT_THAT(slider.Position().x, FloatNear(1.5f, 1e-4f));

  MoveTo({0, 800});
  Seconds(0.25);
  // The finger is now left of where it was pressed, but the hero is still turning round, so he
  // must not move yet.
  EXPECT_EQ(velocity, kZero);
  Seconds(1);
  EXPECT_THAT(velocity, IsNear(Vec3(-4, 0, 0)));
  Release();
  Seconds(0.35);
  EXPECT_EQ(velocity, kZero);
}

}  // namespace
}  // namespace Kernova
