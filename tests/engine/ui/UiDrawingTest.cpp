/*
 * Draws real frames and reads single pixels back, to check what ends up on the screen: order,
 * opacity, clipping, slicing, edge fades, portraits and the widget sheet. Most scenes put pure red
 * over a blue canvas, so one colour at a point tells whether something was drawn there. ColorAt
 * turns canvas units into pixels of the screenshot, which holds only on the fixture's screen of
 * two pixels a unit.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiTest.h"
#include "support/Screenshot.h"
#include "support/WidgetSheet.h"

namespace engine {
namespace {

using UiDrawingTest = UiTest;

constexpr Color kBlue{0, 0, 1};

// At a point in canvas units from the bottom left.
Color ColorAt(const Bitmap& picture, int x, int y) {
  // Rows of the picture run from the top, so y is turned over. Red sits in the lowest byte of a
  // pixel but in the highest of the three that Hex takes, so the outer two are swapped.
  const std::uint32_t pixel = picture.At(2 * x, picture.height - 1 - 2 * y);
  return Color::Hex((pixel & 255) << 16 | (pixel & 0xFF00) | (pixel >> 16 & 255));
}

TEST_F(UiDrawingTest, SortsFadesClipsFillsAndSlices) {
  Node &front = AddCanvas(1), &back = AddCanvas(0), &hidden = AddCanvas(2);
  back.Add<Image>(kBlue);
  hidden.Add<CanvasGroup>().opacity = 0;
  hidden.Add<Image>(kWhite);
  const auto square = [&](float x) -> UiRect& {
    return UiRect::Add(front, "square").Place(Align::BottomLeft, {50, 50}, {x, 0});
  };

  Node& faded = square(0).node();
  faded.Add<CanvasGroup>().opacity = 0.5f;
  faded.Add<Image>(kRed);
  // The turned child reaches well past x 150, so the blue at 151 is the work of the clip.
  Box(square(100).Clip().node(), {100, 100}).node().SetLocalRotation(Euler(0, 0, 30)).Add<Image>(kRed);
  square(200).node().Add<Image>(kRed).fillAmount = 0.5f;
  const char* capped = R"(<svg width="8" height="8"><rect width="8" height="4" fill="red"/></svg>)";
  // The top 4 units keep their height as a cap, from 46 to 50. Stretched without a border, the red
  // half would reach down to 25, and the check at height 35 would find red.
  square(300).node().Add<Image>(Sprite::FromSvg("capped", capped, {0, 4, 0, 0}));

  const Bitmap picture = Renderer().Screenshot(*runtime);
  EXPECT_LT(Distance(ColorAt(picture, 25, 25).ToVec(), Vec4(0.5f, 0, 0.5f, 1)), 0.01f);
  for (const auto& [inside, outside] :
       {std::pair<Vec2i, Vec2i>{{149, 25}, {151, 25}}, {{224, 25}, {226, 25}}, {{325, 47}, {325, 35}}}) {
    EXPECT_EQ(ColorAt(picture, inside.x, inside.y), kRed) << inside.x;
    EXPECT_EQ(ColorAt(picture, outside.x, outside.y), kBlue) << outside.x;
  }
}

// Red rows over blue: how much red shows at a height of the viewport.
TEST_F(UiDrawingTest, AScrollListFadesOnlyAtAnEdgeBeyondWhichItGoesOn) {
  Node& canvas = AddCanvas();
  canvas.Add<Image>(kBlue);
  UiRect& view = Box(canvas, {200, 200}, Align::BottomLeft);
  UiRect& content = UiRect::Add(view.node(), "content").Dock(Align::Top, 0).FitContent(false, true);
  content.node().Add<LinearLayout>(kVertical);
  for (int i = 0; i < 3; ++i) Box(content.node(), {200, 200}).node().Add<Image>(kRed);
  view.node().Add<ScrollView>(view, content);
  // The list is 600 high in a view of 200, so it goes on below but not above; at offset 400 it is
  // the other way round.
  Frames(2);
  const auto redAt = [&](int y) { return ColorAt(Renderer().Screenshot(*runtime), 100, y).r; };

  EXPECT_GT(redAt(198), 0.99f) << "the top of the list is in view";
  EXPECT_GT(redAt(100), 0.99f);
  EXPECT_LT(redAt(1), 0.1f);
  EXPECT_NEAR(redAt(16), 0.5f, 0.1f) << "the fade is a ramp";

  content.SetAnchoredPosition({0, 400});
  Frames(2);
  EXPECT_LT(redAt(198), 0.1f);
  EXPECT_GT(redAt(1), 0.99f) << "the end of the list is in view";
}

TEST_F(UiDrawingTest, APortraitPaintedInMidFrameDisturbsNothing) {
  const Template block("Block", [](Node& node) {
    // Unlit, so the pixel can be compared with pure red.
    node.Add<MeshRenderer>(MeshBuilder().With(Paint::Main()).CenteredBox(kOne).Build(),
                           MakeMaterial({.color = kRed, .isLit = false}));
  });
  Node& canvas = AddCanvas();
  canvas.Add<Image>(kBlue);
  Box(canvas, {50, 50}, Align::TopRight).node().Add<Image>(Portrait("block", block));

  const Bitmap picture = Renderer().Screenshot(*runtime);
  // The middle of the box, which covers 325 to 375 by 762 to 812.
  EXPECT_EQ(ColorAt(picture, 350, 787), kRed);
  EXPECT_EQ(ColorAt(picture, 10, 10), kBlue);
}

TEST_F(UiDrawingTest, EveryWidgetDrawsAndOnlyRowsInViewAreSeen) {
  for (Vec2i size : {Vec2i(540, 1170), Vec2i(1080, 2340), Vec2i(720, 1280)}) {
    platform.screenSize = size;
    Restart();
    Node& column = *LoadScene(sheet::Build).FindChild("column");
    // The finger is not lifted, so the button is drawn pressed and the field focused in the
    // picture.
    Press(column.Child(1).FindChild("Pressed")->Position());
    column.GetBelow<TextField>().Focus();
    Shoot(fmt::format("widgets_{}", size.x));

    std::vector<std::string> seen;
    // Rows scrolled out at either end must be missing here, not merely hidden by the clip in the
    // picture.
    for (const VisibleText& text : VisibleTexts()) seen.push_back(text.text);
    EXPECT_THAT(seen, testing::IsSupersetOf({"Archers deal +12% damage to every foe", "5. Warden"}));
    EXPECT_THAT(seen, testing::Each(testing::AllOf(testing::Ne("1. Warden"), testing::Ne("40. Warden"))));
  }
}

}  // namespace
}  // namespace engine
