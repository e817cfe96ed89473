/*
 * Checks the overlays that place things over the stage: flies that travel to a target, markers
 * that follow a node, and notices that show and hide. LoadOverlay builds a stage with one service
 * and keeps the SceneState of its layer, which must be visible just as long as something is on
 * show. Elements come from pools, so the tests also check that a returned one is used again and
 * comes back with its scale, opacity and place restored.
 */
#include "framework/overlays/fly/UIFlyManager.h"
#include "framework/overlays/markers/UIFollowerManager.h"
#include "framework/overlays/notices/OneJustElem.h"
#include "support/StageTest.h"

namespace Kernova {
namespace {

class Overlays : public StageTest {
 protected:
  // `fill` is handed the overlay's canvas.
  template <class Service>
  Service& LoadOverlay(std::function<void(Service&, Node&)> fill) {
    // The fill runs while the stage is being built, so templates and targets are in place before
    // the service is used.
    Node& scene = LoadStage([&](Node& stage) {
      Node& node = stage.AddChild("Overlay");
      auto& service = node.Add<Service>();
      fill(service, AddLayer(node));
    });
    layer = scene.FindChild("Overlay")->Get<SceneState>();
    return scene.GetBelow<Service>();
  }

  UIFlyManager& LoadFlies() {
    return LoadOverlay<UIFlyManager>([](UIFlyManager& flies, Node& canvas) {
      flies.listFlyTarget = {{TypeUIFly_target::target_gem, AddBox(canvas)}};
      Instantiate({"Gem", [](Node& gem) { gem.Add<Image>().node().Add<FadeFlyElem>(TypeUIFly::gem, 2); }},
                  canvas);
    });
  }

  Ref<SceneState> layer;
};

TEST_F(Overlays, AFlyRisesEvenlyFromAWorldPointAndReturnsToItsPool) {
  UIFlyManager& flies = LoadFlies();
  const auto fly = flies.CreateFly(TypeUIFly::gem);
  // A fly without a single step cannot be played.
  EXPECT_THROW(fly->Play(), OutOfRangeError);
  fly->DoShow__mir(kZero).SetScale({0.5f, 0.5f}).DoFlyVectorUP(1.5f, 0.1f).Play_andDestroy();
  Node& element = fly->Get_IFlyElem()->GetNode();
  EXPECT_THAT(element.Position(), IsNear(kMiddle));
  EXPECT_EQ(element.LocalScale(), Vec3(0.5f, 0.5f, 0));
  // Half of the 1.5 seconds is 45 frames, and one frame passes before the movement starts. Half of
  // the rise of 0.1 screen heights is 81.2 pixels, which holds only for an even speed.
  Frames(46);
  EXPECT_THAT(element.Position(), IsWithin(0.1f, kMiddle + Vec2(0, 81.2f)));
  EXPECT_TRUE(layer->IsVisible());
  Seconds(0.8);
  EXPECT_FALSE(element.IsActive() || layer->IsVisible() || fly->Get_IFlyElem());
  // Once it has landed nothing but this test holds the fly.
  EXPECT_EQ(fly.use_count(), 1);

  flies.CreateFly(TypeUIFly::gem)->DoDelay(1).Play_andDestroy();
  // The same element again, so the scale of 0.5 and the fading of the first flight must have been
  // undone.
  EXPECT_TRUE(element.IsActive());
  EXPECT_EQ(element.LocalScale(), kOne);
  EXPECT_EQ(element.Get<Image>().Alpha(), 1);
}

TEST_F(Overlays, ABurstCallsBackOnceWhenAllHaveLanded) {
  UIFlyManager& flies = LoadFlies();
  int landings = 0;
  const auto burst = [&](int count) {
    // This pointer is gone when the lambda returns, so a playing fly has to be kept alive
    // elsewhere until it lands.
    const auto fly = flies.CreateFly(TypeUIFly::gem);
    fly->countFly = count;
    fly->callback = [&] { ++landings; };
    fly->DoShow__pixel({50, 50})
        .DoFlyRandom(0.5f, 0.02f, 0.06f)
        .DoDelay(0.2f)
        .DoFlyTarget_pixel(0.5f, TypeUIFly_target::target_gem)
        .Play_andDestroy();
  };
  burst(0);
  // With nothing to fly the callback comes at once and the layer stays hidden.
  EXPECT_TRUE(landings == 1 && !layer->IsVisible());
  burst(20);
  const auto gems = flies.node().FindAllBelow<IFlyElem>();
  EXPECT_EQ(gems.size(), 20u);
  // The steps take 0.5 + 0.2 + 0.5 = 1.2 seconds, so the burst is just about to land here; all
  // twenty together then make one call.
  Seconds(1.2);
  EXPECT_EQ(landings, 1);
  Seconds(0.1);
  EXPECT_EQ(landings, 2);
  EXPECT_THAT(gems.back()->GetNode().Position(), IsNear(kMiddle));

  // Landed copies are taken again: the original and its twenty copies are all there are.
  burst(3);
  EXPECT_EQ(flies.node().FindAllBelow<IFlyElem>(Reach::All).size(), 21u);
  // Leaving the scene drops the burst in flight, and its callback never comes.
  LoadScene([](Node&) {});
  Seconds(2);
  EXPECT_EQ(landings, 2);
}

// A scatter's offset is drawn afresh for every copy: its reach is even over the whole ring and its
// direction even all round, whether a fly goes alone or in a burst, and it slows as it arrives.
TEST_F(Overlays, EveryCopyScattersByADrawOfItsOwn) {
  UIFlyManager& flies = LoadFlies();
  const Vec2 start{180, 400};
  const float nearest = 0.02f * ScreenSize().y, farthest = 0.06f * ScreenSize().y;
  const auto scatter = [&](int count) {
    const auto fly = flies.CreateFly(TypeUIFly::gem);
    fly->countFly = count;
    fly->DoShow__pixel(start).DoFlyRandom(0.5f, 0.02f, 0.06f).DoDelay(0.2f).Play_andDestroy();
  };
  // Takes active copies only, and in the same order on each call, so that halfway[i] and landed[i]
  // are the same copy.
  const auto offsets = [&] {
    std::vector<Vec2> offsets;
    for (const IFlyElem* gem : flies.node().FindAllBelow<IFlyElem>())
      offsets.push_back(Vec2(gem->GetNode().Position()) - start);
    return offsets;
  };
  const auto isOnTheRing = [&](Vec2 offset) {
    return Length(offset) >= nearest - 0.5f && Length(offset) <= farthest + 0.5f;
  };

  for (int fly = 0; fly < 400; ++fly) scatter(1);
  // At half the time of the flight quadratic ease-out has gone three quarters of the way.
  Frames(15);
  const std::vector<Vec2> halfway = offsets();
  // Now 0.55 seconds in: the flight of 0.5 is over, and the delay of 0.2 still keeps the copies on
  // the screen to be measured.
  Seconds(0.3);
  const std::vector<Vec2> landed = offsets();
  ASSERT_EQ(landed.size(), 400u);
  std::array<int, 4> reaches{}, quarters{};
  for (std::size_t i = 0; i < landed.size(); ++i) {
    EXPECT_TRUE(isOnTheRing(landed[i])) << Length(landed[i]);
    EXPECT_THAT(halfway[i], IsWithin(0.5f, 0.75f * landed[i]));
    // Sorts the reach into four bands of equal width: 60 pixels in a ring from 32.5 to 97.4 give
    // 1.69, band 1. The clamp takes in the half pixel of slack at both edges.
    const float reach = std::clamp(4 * (Length(landed[i]) - nearest) / (farthest - nearest), 0.f, 3.f);
    ++reaches[static_cast<std::size_t>(reach)];
    // The angle is moved to 0 to 2 pi and cut into quarters: 45 degrees gives 2.5, quarter 2. The
    // remainder folds a full turn, which would be 4, back to 0.
    ++quarters[static_cast<std::size_t>((std::atan2(landed[i].y, landed[i].x) + kPi) / (kPi / 2)) % 4];
  }
  // About 100 of the 400 are due in each band. A draw even over the ring's area would put some 137
  // into the outermost and fail.
  EXPECT_THAT(reaches, testing::Each(testing::AllOf(testing::Ge(75), testing::Le(125))));
  EXPECT_THAT(quarters, testing::Each(testing::AllOf(testing::Ge(75), testing::Le(125))));

  // Lets the 400 go back to the pool, so that only the burst is counted next.
  Seconds(1);
  scatter(20);
  Seconds(0.6);
  const std::vector<Vec2> burst = offsets();
  ASSERT_EQ(burst.size(), 20u);
  for (std::size_t i = 0; i < burst.size(); ++i) {
    EXPECT_TRUE(isOnTheRing(burst[i])) << Length(burst[i]);
    for (std::size_t j = 0; j < i; ++j) EXPECT_GT(Distance(burst[i], burst[j]), 0.1f);
  }
}

TEST_F(Overlays, AMarkerFollowsItsNodeOnlyWhenTold) {
  auto& markers = LoadOverlay<UIFollowerManager>([](UIFollowerManager&, Node& canvas) {
    Instantiate({"Label",
                 [](Node& label) {
                   label.Add<OneFollowerElem>(TypeUIFollower::infoCell, 1, kUp).shablonS = {
                       Shablon::TextOf(TypeParamIn::Int, label.Add<Text>())};
                 }},
                canvas);
  });
  // Given a point, the service makes the node to follow itself. The label hangs one unit up from
  // it, so from -kUp it shows at the world's origin, in the middle of the screen.
  Node& anchor = markers.CreateUIFollower(-kUp, TypeUIFollower::infoCell);
  markers.UpdateParam(anchor, 42, 0);
  EXPECT_EQ(markers.node().GetBelow<Text>().GetText(), "42");
  EXPECT_THROW(markers.CreateUIFollower(anchor, TypeUIFollower::infoCell), DuplicateKeyError);

  anchor.SetPosition(kZero);
  Frames();
  // The node has moved, but the marker keeps its old place until updates are switched on.
  EXPECT_THAT(markers.GetPosPixel(anchor), IsNear(kMiddle));
  markers.SetUpdatePosAlways(true);
  Frames();
  EXPECT_THAT(markers.GetPosPixel(anchor), IsWithin(0.01f, Vec2(Camera::Main().WorldToScreen(kUp))));

  markers.DeleteUIFollower(anchor);
  // A second delete of the same node does nothing.
  markers.DeleteUIFollower(anchor);
  EXPECT_FALSE(layer->IsVisible() || markers.IsExists(anchor));
  Node& doomed = Spawn();
  markers.CreateUIFollower(doomed, TypeUIFollower::infoCell);
  doomed.Destroy();
  Frames(2);
  EXPECT_FALSE(layer->IsVisible());
  // The service's own node is used again after its marker is deleted, so a reference kept from
  // before may come to stand for another marker.
  EXPECT_EQ(&markers.CreateUIFollower(kZero, TypeUIFollower::infoCell), &anchor);
}

TEST_F(Overlays, ANoticeShownDuringItsHidingStaysShown) {
  using enum TypeOneJustElem_show;
  for (const auto& [in, out] : {std::pair{scale, scale}, {fade, fade}, {not_, fade}, {not_, FromToUI}}) {
    OneJustElem* notice = nullptr;
    auto& notices = LoadOverlay<UIJustManager>([&, in = in, out = out](UIJustManager&, Node& canvas) {
      notice = &AddBox(canvas).Add<CanvasGroup>().node().Add<OneJustElem>(TypeUIJust::newTier);
      notice->typeOneJustElem_show = in;
      notice->typeOneJustElem_hide = out;
      notice->ToTFM = canvas.AddChild("Corner").SetLocalPosition({100, 100, 0});
      notice->isAutoHide = true;
    });
    Node& node = notice->node();
    notices.ShowUIJust(TypeUIJust::newTier);
    Seconds(1.2);
    // Hiding starts at 1.2 seconds and the notice is shown again at 1.7, in the middle of it. By
    // 3.6 the interrupted hiding must neither have finished nor left a trace in scale, opacity or
    // place.
    notices.HideUIJust(TypeUIJust::newTier);
    Seconds(0.5);
    notices.ShowUIJust(TypeUIJust::newTier);
    Seconds(1.9);
    EXPECT_TRUE(notice->IsShow() && node.IsActive());
    EXPECT_EQ(node.LocalScale(), kOne);
    EXPECT_EQ(node.Get<CanvasGroup>().opacity, 1);
    EXPECT_THAT(node.Position(), IsNear(kMiddle));

    Seconds(0.5);
    // 2.4 seconds after the second showing the automatic hiding is under way: no longer shown, but
    // still active until it ends. Counted from the first showing, it would have broken the checks
    // above.
    EXPECT_TRUE(!notice->IsShow() && node.IsActive());
    Seconds(3);
    EXPECT_FALSE(node.IsActive() || layer->IsVisible());
    EXPECT_THAT(node.Position(), IsNear(kMiddle));
  }
}

}  // namespace
}  // namespace Kernova
