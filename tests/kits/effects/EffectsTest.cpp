/*
 * Checks effects, labels, splats and other pooled copies that a manager lends out and takes back.
 * Each test loads a small scene with the manager and its pool, asks for a copy, moves time on with
 * Seconds and looks at the copy again. Much of it concerns reuse: a timer, a tween or a repeated
 * give-back from one lending must not disturb the next.
 */
#include "KitTest.h"
#include "kits/effects/Effects.h"
#include "kits/elements/ElementManager.h"
#include "kits/fire/Kljksa.h"
#include "kits/pooling/EEE.h"
#include "kits/text/TextManager.h"

namespace Kernova {
namespace {

class Effects : public KitTest {
 protected:
  template <class Kind>
  Kind& ShowEffect(const Vec3& place) {
    LoadKit([](Node& root) {
      root.Add<EffectManager>();
      root.AddChild("Pool").Add<EffectFactory>().effectSablonS = {
          {TypeEffect::Toxic,
           {"Toxic", [](Node& node) { node.Add<ParticleEmitter>().node().Add<Kind>(); }},
           1},
          {TypeEffect::DropWater, {"Water", [](Node& node) { node.Add<Effect_balloon>(); }}, 1}};
    });
    return dynamic_cast<Kind&>(*scene->Get<EffectManager>().Show(TypeEffect::Toxic, place));
  }

  // Hidden early and lent again, it must still stay for its whole time.
  template <class Kind>
  void ExpectToLast(double seconds, const Vec3& from, const Vec3& to) {
    // The first lending runs for one second before it is hidden. A timer left over from it would
    // end a ten-second effect nine seconds into the second lending, before the check at 9.95.
    Kind& effect = ShowEffect<Kind>(kOne);
    const auto start = [&] {
      // Only Effect_magic needs this call, once after each Show; the constexpr test keeps it from
      // being compiled for the other kinds.
      if constexpr (std::same_as<Kind, Effect_magic>) effect.Go_NewScale(2);
    };
    start();
    Seconds(1);
    effect.Hide();
    effect.Hide();
    ASSERT_EQ(scene->Get<EffectManager>().Show(TypeEffect::Toxic, from), &effect);
    start();
    Seconds(seconds - 0.05);
    EXPECT_TRUE(effect.IsRunning());
    Seconds(0.05);
    EXPECT_FALSE(effect.IsRunning());
    EXPECT_THAT(effect.node().Position(), IsNear(to));
  }
};

TEST_F(Effects, EachLastsItsOwnTimeWhateverItsLastLendingDid) {
  ExpectToLast<Effect_std>(10, kUp, kUp);
  ExpectToLast<Effect_balloonUp>(2, {1, 30, 0}, {1, 10, 0});
  ExpectToLast<Effect_Pulj>(5, {0, 5, 0}, {0, 5, -200});
  ExpectToLast<Effect_magic>(3, kUp, kUp);
  EXPECT_EQ(scene->Get<EffectManager>().Show(TypeEffect{12}, kZero), nullptr);
}

TEST_F(Effects, OneSpinsUntilItIsHidden) {
  auto& effect = ShowEffect<Effect_CanEat>(kZero);
  effect.Go_NewScale(3);
  // The expected 315 fits one turn in 2.8 seconds: a full turn, then 2.45 / 2.8 = 0.875 of 360
  // degrees.
  Seconds(2.8 + 2.45);
  EXPECT_NEAR(ToEuler(effect.node().Rotation()).y, 315, 0.1);
  EXPECT_EQ(effect.node().LocalScale(), Vec3(3));
  effect.Hide();
  EXPECT_EQ(runtime->tweens().PlayingCount(), 0);
}

TEST_F(Effects, ALabelRisesWithItsParentFacesTheCameraAndFades) {
  auto& labels =
      LoadKit([](Node& root) {
        root.Add<TextManager>()._isFade = true;
        AddPool<TextFactory>(root, [](Node& node) { node.Add<WorldText>().node().Add<TextStd>(); });
      }).Get<TextManager>();
  Node& parent = Spawn();
  labels.Creat(parent, kUp, "Hit", 40.f, 5.f);
  const WorldText& label = *Lent<WorldText>().at(0);
  parent.SetPosition(kRight);
  Seconds(2);
  // The label has risen 3.75 from its start at 1, which is 0.75 of the 5 passed to Creat; a steady
  // rise over four seconds would have given 2.5. Its x is 1 because it follows the parent, which
  // moved after Creat.
  EXPECT_THAT(label.node().Position(), IsNear(Vec3(1, 4.75f, 0)));
  EXPECT_NEAR(label.style.color.a, 0.75, 1e-3);
  EXPECT_LT(AngleBetween(label.node().Forward(), Camera::Main().node().Position() - label.node().Position()),
            1);
  Seconds(2);
  EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(Effects, SplatsLiveOutTheirTimeAndStandsStay) {
  LoadKit([](Node& root) {
    root.Add<KljksaManager>().node().Add<FireStandManager>();
    AddPool<KljksaFactory>(root, [](Node& node) { node.Add<MeshRenderer>().node().Add<Kljksa>(); });
    AddPool<FireStandFactory>(root, [](Node& node) {
      node.Add<ParticleEmitter>(ParticleEffect{.rate = 1}).node().Add<FireStand>();
    });
  });
  scene->Get<KljksaManager>().Creat(kUp, kOne, {1, 0, 0});
  scene->Get<FireStandManager>().FireStand(kUp);
  // Del does not take the splat back at once: at 4.9 seconds it is still lent, with its alpha down
  // to 0, and by 5 it is gone.
  scene->Get<KljksaManager>().Del(*Lent<Kljksa>().at(0));
  Seconds(4.9);
  EXPECT_EQ(Lent<MeshRenderer>().at(0)->GetMaterial()->GetVector("_Color"), Vec4(1, 0, 0, 0));
  Seconds(0.1);
  EXPECT_TRUE(Lent<Kljksa>().empty());
  EXPECT_TRUE(Lent<ParticleEmitter>().at(0)->IsEmitting());
}

TEST_F(Effects, ASecondGiveBackNeverLendsOneCopyTwice) {
  constexpr auto kType = ConfigElement::TypeElement::CasinoItemBuyCanvas;
  LoadKit([](Node& root) {
    root.Add<EEEManager>();
    AddPool<EEEFactory>(root, [](Node& node) { node.Add<EEE>(); });
    Node& pool = root.AddChild("Elements").Add<ElementManager>().node();
    Instantiate(
        {"Sparks",
         [](Node& node) { node.Add<ParticleEmitter>().node().Add<ElementPartic8>().typeElement = kType; }},
        pool);
  });
  auto& elements = scene->GetBelow<ElementManager>();
  AbstractElement& element = elements.Get_element(kType, kUp);
  element.DoHide();
  element.DoHide();
  // If the second DoHide had made the copy free twice, both of these calls would return the same
  // element.
  EXPECT_EQ(&elements.Get_element(kType, kUp), &element);
  EXPECT_NE(&elements.Get_element(kType, kUp), &element);

  auto& plain = scene->Get<EEEManager>();
  plain.Creat();
  EEE& first = *Lent<EEE>().at(0);
  first.Dispose();
  plain.Del(first);
  plain.Creat();
  plain.Creat();
  // One copy lent twice would count only once here.
  EXPECT_EQ(Lent<EEE>().size(), 2u);
}

}  // namespace
}  // namespace Kernova
