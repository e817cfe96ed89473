/*
 * Checks how the atlas turns sprites into pictures of an asked size: what it rasterises anew, what
 * it reuses and what it drops. Each test has a gl::Context alive before it makes an Atlas.
 */
#include <gmock/gmock.h>

#include "engine/gl/Context.h"
#include "engine/picture/Atlas.h"

namespace engine {
namespace {

TEST(AtlasTest, ABackdropStaysOpaqueToItsLastRowAtAnySize) {
  const gl::Context context;
  const Sprite plain =
      Sprite::FromSvg("plain", R"(<svg width="37" height="81"><rect width="37" height="81"/></svg>)");
  for (Vec2 shown : {Vec2(54, 117), Vec2(100, 219), Vec2(108, 192)}) {
    EXPECT_TRUE(Atlas().Picture(plain, shown).isOpaque) << shown.y;
  }
}

TEST(AtlasTest, AGrowingPictureIsRasterisedOnlyAFewTimes) {
  const gl::Context context;
  Atlas atlas;
  const Sprite gold = Sprite::Load("icons/gold");
  EXPECT_EQ(atlas.Picture(gold, Vec2(35)).pixels, Vec2i(35));
  // With the first picture, these 244 growing sizes may cost 12 rasterisations at most, so
  // pictures must be reused, yet none may be smaller than asked.
  for (int side = 36; side < 280; ++side) EXPECT_GE(atlas.Picture(gold, Vec2(side)).pixels.x, side);
  EXPECT_LE(atlas.RasterizedCount(), 12);
}

TEST(AtlasTest, KeepsToItsBudgetWithoutDroppingWhatIsShownOrPaintingTwice) {
  const gl::Context context;
  // A page is 600 x 600 = 360,000 texels, so two fit into 1,048,576 and three do not.
  constexpr std::size_t kBudget = 1 << 20;
  Atlas atlas(kBudget);
  int paintings = 0;
  std::vector<Sprite> pages;
  for (int i = 0; i < 6; ++i) {
    pages.push_back(Sprite::Painted(std::to_string(i), Vec2i(600), [&](Vec2i size) {
      ++paintings;
      return Bitmap::Filled(size.x, size.y);
    }));
  }
  for (int frame = 0; frame < 10; ++frame) {
    atlas.BeginFrame();
    EXPECT_LE(atlas.Texels(), kBudget);
    atlas.Picture(pages[0], Vec2(600));
    atlas.Picture(pages[1 + frame % 5], Vec2(600));
  }
  EXPECT_EQ(paintings, 6);
  // Page 0 is shown in every frame and counts once; the other five return after five frames,
  // dropped by then, and count ten times.
  EXPECT_EQ(atlas.RasterizedCount(), 11);
}

}  // namespace
}  // namespace engine
