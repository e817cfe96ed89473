/*
 * Loads small stages and checks what decorative components did to their nodes, either while
 * loading or as time runs. Components get their settings in the callback given to LoadStage, and
 * the tests then read materials, transforms and screen rectangles back.
 */
#include "framework/colors/ColorManager.h"
#include "framework/props/OnAwake.h"
#include "framework/props/RandomLooks.h"
#include "framework/props/UI_SafeZona.h"
#include "support/StageTest.h"

namespace Kernova {
namespace {

using Props = StageTest;

TEST_F(Props, EveryRendererTakesTheSameTheme) {
  // Four themes for five renderers: if each picked for itself, all five would agree only once in
  // 4^4 = 256 runs.
  const std::vector themes{MakeMaterial(), MakeMaterial(), MakeMaterial(), MakeMaterial()};
  Node& scene = LoadStage([&](Node& node) {
    for (int i = 0; i < 5; ++i)
      node.AddChild("Prop").Add<MeshRenderer>().node().Add<AddColor>().otherMaterials = themes;
    node.Add<ColorManager>();
  });
  const auto renderers = scene.FindAllBelow<MeshRenderer>();
  EXPECT_THAT(themes, testing::Contains(renderers[0]->GetMaterial()));
  for (const MeshRenderer* renderer : renderers)
    EXPECT_EQ(renderer->GetMaterial(), renderers[0]->GetMaterial());
}

TEST_F(Props, RandomLooksActOnceAndSomeThenRemoveThemselves) {
  Node& prop = *LoadStage([](Node& scene) {
                  Node& node = scene.AddChild("Prop");
                  for (int i = 0; i < 4; ++i) node.AddChild("Variant");
                  node.Add<GOBRandom>().isAllChild = true;
                  node.Add<RandomScale>().isStoronRavni = true;
                  node.Add<RandomRot>().rotY = true;
                  // The shelf stands at kUp and the prop starts at the origin, so ending at kUp
                  // shows that the prop moves with its new parent instead of keeping its old place
                  // in the world.
                  node.Add<ReparentOnAwake>().NewParent = scene.AddChild("Shelf").SetLocalPosition(kUp);
                }).FindChild("Shelf/Prop");
  EXPECT_EQ(std::ranges::count_if(prop.Children(), &Node::IsActive), 1);
  EXPECT_THAT(prop.LocalScale().z, testing::AllOf(testing::Gt(1), testing::Le(2)));
  EXPECT_THAT(prop.Up(), IsNear(kUp));
  EXPECT_NE(prop.Forward(), kForward);
  EXPECT_EQ(prop.Position(), kUp);
  EXPECT_FALSE(prop.Find<RandomScale>() || prop.Find<RandomRot>());
}

TEST_F(Props, TurnWhileTheirLayerRuns) {
  Node& scene = LoadStage([](Node&) {});
  // Tilted by 90 degrees, the spinner faces along the vertical. A turn about the world's y would
  // not change that direction, so reaching kRight takes a turn about its own y.
  Node& spinner = scene.AddChild("Spinner").SetRotation(Euler(90, 0, 0));
  spinner.Add<DvigRot>().plusRot = {0, 90, 0};
  Node& sign = scene.AddChild("Sign").SetPosition({10, 0, -10});
  sign.Add<LookToCamera>().isInverst = true;
  runtime->clock().timeScale = 0;
  Seconds(1);
  EXPECT_THAT(spinner.Forward(), IsNear(kRight));
  EXPECT_THAT(sign.Forward(), IsNear(kRight));
}

TEST_F(Props, OnlyATallScreenKeepsItsNotchClear) {
  for (const auto& [height, isTall] : {std::pair{2160, true}, {1920, false}}) {
    platform.screenSize = {1080, height};
    Restart();
    const UiRect& panel = LoadStage([](Node& scene) {
                            Node& canvas = scene.AddChild("Ui").Add<Canvas>().node();
                            UiRect::Add(canvas, "Panel").Stretch().node().Add<UI_SafeZona>().bottomMargin =
                                10;
                          })
                              .GetBelow<UI_SafeZona>()
                              .node()
                              .Get<UiRect>();
    // Insets are in canvas units, hence the factor. At 2160 the top drops by 29 units and the
    // bottom rises by 10; at 1920 both stay at the edge, although bottomMargin is still 10.
    const float scale = panel.ScaleFactor();
    EXPECT_NEAR(panel.ScreenRect().max.y, height - (isTall ? 29 : 0) * scale, 0.01);
    EXPECT_NEAR(panel.ScreenRect().min.y, (isTall ? 10 : 0) * scale, 0.01);
    EXPECT_EQ(panel.ScreenRect().Size().x, 1080);
  }
}

}  // namespace
}  // namespace Kernova
