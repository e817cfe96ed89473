/*
 * Checks where rectangles end up when their screen, parent, siblings or texts change, against
 * sides worked out by hand in canvas units. Plain anchors answer a new size without a frame, while
 * linear and grid layouts wait for the next frame or for RebuildLayout, so their checks come after
 * one of the two. The fixture's canvas is 375 by 812 units.
 */
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ACanvasFitsEveryScreenWhateverStandsAboveIt) {
  // The scale is the smaller of width / 375 and height / 812: the first screen gives 2.88 and
  // 2.36, so height decides, the second 2 and 2.16, so width does.
  for (const auto& [screen, scale] : {std::pair{Vec2i(1080, 1920), 1920 / 812.f}, {{750, 1750}, 2.f}}) {
    platform.screenSize = screen;
    Restart();
    Ref<UiRect> corner;
    Spawn([&](Node& root) {
      root.SetLocalPose({{5, 6, 7}, Euler(0, 0, 30), Vec3(3)});
      corner = Box(AddCanvas(AddCanvas(root).AddChild("plain")), {10, 10}, Align::TopRight);
    });
    EXPECT_FLOAT_EQ(corner->ScaleFactor(), scale);
    EXPECT_LT(Distance(Vec2(corner->node().Position()), Vec2(screen)), 0.01f);
    EXPECT_NEAR(corner->ScreenRect().Size().x, 10 * scale, 0.01f);
  }
}

TEST_F(LayoutTest, RectanglesFollowTheirParentFromWhereverTheyWereMoved) {
  UiRect& panel = Box(AddCanvas(), {100, 100}, Align::BottomLeft);
  Node& plain = panel.node().AddChild("plain");
  // Margins run left, top, right, bottom: a panel of 200 by 300 leaves 1, 4, 197, 298.
  UiRect& inner = UiRect::Add(plain, "inner").Stretch({1, 2, 3, 4});
  UiRect& strip = UiRect::Add(plain, "strip").Dock(Align::Top, 20, {1, 2, 3, 4});
  UiRect& badge = Box(inner.node(), {10, 10}, Align::TopRight);
  // Positions are in pixels, so this is (90, 90) in units; inner's top right corner is at (97,
  // 98), hence the offset (-7, -8).
  badge.node().SetPosition({180, 180, 0});
  EXPECT_EQ(badge.AnchoredPosition(), Vec2(-7, -8));

  panel.SetSize({200, 300});
  EXPECT_THAT(inner, Covers(1, 4, 197, 298));
  EXPECT_THAT(strip, Covers(1, 278, 197, 298));
  EXPECT_THAT(badge, Covers(180, 280, 190, 290));
  strip.SetOffsets({5, -30}, {-5, -10});
  EXPECT_THAT(strip, Covers(5, 270, 195, 290));
  EXPECT_EQ(strip.AnchorMin(), Vec2(0, 1));

  // The new parent leaves the badge in place but anchors it to the canvas's top right corner, so y
  // 0 puts its top at 812.
  badge.node().SetParent(*panel.node().Parent());
  panel.SetSize({50, 50});
  EXPECT_THAT(badge, Covers(180, 280, 190, 290));
  tween::AnchoredMoveY(badge, 0, 0.1f);
  Seconds(0.2);
  EXPECT_THAT(badge, Covers(180, 802, 190, 812));
}

TEST_F(LayoutTest, ARowSharesOutItsRoom) {
  struct Case {
    LineUp settings;
    float flex;
    Vec4 second;
  };
  // In the first case 20 + 10 + 40 = 70 is centred from 15, so the second child starts at 45. With
  // expandsWidth the spare 40 is halved, giving slots of 40 and 60 with each child centred in its
  // own. A shortage is halved too: spacing 60 lacks 20, the slots shrink to 10 and 30, and a child
  // of 40 centred between 70 and 100 starts at 65.
  const Case cases[] = {
      {{.spacing = 10}, 0, {45, 10, 85, 30}},
      {{.spacing = 10, .padding = 5, .align = Align::TopLeft}, 0, {35, 15, 75, 35}},
      {{.align = Align::BottomRight}, 0, {60, 0, 100, 20}},
      {{.expandsWidth = true}, 0, {50, 10, 90, 30}},
      {{.spacing = 60, .expandsWidth = true}, 0, {65, 10, 105, 30}},
      {{.controlsHeight = true, .expandsHeight = true}, 1, {20, 0, 100, 40}},
      {{.align = Align::Left, .usesScale = true}, 0, {10, 10, 50, 30}},
  };
  for (const auto& [settings, flex, expected] : cases) {
    Node& row = Box(AddCanvas(), {100, 40}, Align::BottomLeft).node();
    row.Add<LinearLayout>(kHorizontal, settings);
    Box(row, {20, 20}).node().SetLocalScale(Vec3(0.5f));
    Box(row, {500, 20}).IgnoreLayout();
    UiRect& second = Box(row, {40, 20}, Align::TopLeft).SetFlex(flex);
    Frames();
    EXPECT_THAT(second, Covers(expected.x, expected.y, expected.z, expected.w));
  }
}

TEST_F(LayoutTest, NestedLayoutsFitTheirTextsAtOnceWhenAsked) {
  UiRect& column = Box(AddCanvas(), {120, 0}, Align::TopLeft).FitContent(false, true);
  column.node().Add<LinearLayout>(kVertical);
  Text& story = UiRect::Add(column.node(), "story")
                    .Dock(Align::Top, 0)
                    .FitContent(false, true)
                    .node()
                    .Add<Text>("one", TextStyle{.size = 20, .wrap = true});
  UiRect& row = Box(column.node(), {}).FitContent();
  row.node().Add<LinearLayout>(kHorizontal, LineUp{.spacing = 4});
  Box(row.node(), {30, 30});
  Text& price = Box(row.node(), {}).FitContent().node().Add<Text>("10");
  Frames();
  EXPECT_FLOAT_EQ(column.Size().y, 24 + 30);
  const float digit = price.rect().Size().x / 2;

  story.SetText("these words need three lines");
  price.SetText("1000");
  // Called on the innermost text, yet the row, the column and the changed story must all be right
  // without a frame.
  price.rect().RebuildLayout();
  EXPECT_NEAR(row.Size().x, 34 + 4 * digit, 0.5f);
  EXPECT_FLOAT_EQ(column.Size().y, 3 * 24 + 30);
  EXPECT_EQ(story.Arranged().FontSize(), 20);
  EXPECT_EQ(price.Arranged().FontSize(), 16);
}

TEST_F(LayoutTest, ALayoutAnswersEveryChangeAndRestsOtherwise) {
  UiRect& list = Box(AddCanvas(), {100, 100}, Align::BottomLeft);
  auto& row = list.node().Add<LinearLayout>(kHorizontal, LineUp{.align = Align::TopLeft});
  UiRect &first = Box(list.node(), {10, 10}), &second = Box(list.node(), {20, 20}),
         &last = Box(list.node(), {5, 5});
  const auto expectLastAt = [&](float x, float y) {
    Frames();
    EXPECT_THAT(last, Covers(x, y, x + 5, y + 5));
  };
  expectLastAt(30, 95);
  first.node().SetActive(false);
  expectLastAt(20, 95);
  first.node().SetActive(true);
  expectLastAt(30, 95);
  first.IgnoreLayout();
  expectLastAt(20, 95);
  first.IgnoreLayout(false);
  // A negative width enters the sum as it is: -8 + 20 = 12.
  first.SetSizeDelta({-8, 10});
  expectLastAt(12, 95);
  second.node().Destroy();
  expectLastAt(-8, 95);

  row.Destroy();
  list.node().Add<LinearLayout>(kVertical, row.Settings());
  list.RebuildLayout();
  EXPECT_THAT(last, Covers(0, 85, 5, 90));

  Frames();
  const auto rebuilds = TheUi().layouts().RebuildCount();
  Frames(5);
  EXPECT_EQ(TheUi().layouts().RebuildCount(), rebuilds);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
  UiRect& grid = Box(AddCanvas(), {120, 0}, Align::BottomLeft).FitContent(false, true);
  grid.node().Add<GridLayout>(Grid{.cell = {30, 20}, .spacing = {5, 5}, .padding = 2});
  for (int i = 0; i < 4; ++i) Box(grid.node(), {});
  Frames();
  // Three cells take 100 of the 116 inside the padding and a fourth does not fit, so there are two
  // rows: 2 + 20 + 5 + 20 + 2 = 49. The block of 100 is centred, so the lone last cell starts at
  // 10.
  EXPECT_THAT(grid, Covers(0, 0, 120, 49));
  EXPECT_THAT(grid.node().Child(3).Get<UiRect>(), Covers(10, 2, 40, 22));
}

}  // namespace
}  // namespace engine
