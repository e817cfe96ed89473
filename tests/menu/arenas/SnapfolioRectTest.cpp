/*
 * Tests the paged scroll view on a scene of five pages, each 100 by 100, starting at page 3. The
 * tests turn pages by call or by drag, run frames, and compare page positions with the middle of
 * the screen. The selected list records each page the view reports.
 */
#include "menu/arenas/SnapfolioRect.h"
#include "support/RuntimeTest.h"

namespace game {
namespace {

class PagedView : public RuntimeTest {
 protected:
  PagedView() {
    LoadScene([&](Node& scene) {
      scene.Add<Canvas>();
      view = UiRect::Add(scene, "View").Stretch().node().Add<SnapfolioRect>();
      view->Content = UiRect::Add(view->node(), "Content").FitContent();
      for (int i = 0; i < 5; ++i)
        pages.emplace_back(UiRect::Add(view->Content->node(), "Page").SetSize({100, 100}));
    });
    // Added before Init, so the pages reported during the set-up are recorded too.
    view->OnSelectedPageChanged.Add(*view, [&](int page) { selected.push_back(page); });
    view->Init(3, pages);
    Frames(2);
  }

  // Measured in canvas units, whatever the screen's scale: 200 pixels at a scale of 2 are 100.
  // Zero means centred.
  Vec2 OffCentre(int page) {
    return (Vec2(pages[page]->node().Position()) - ScreenSize() / 2.f) / pages[page]->ScaleFactor();
  }

  Ref<SnapfolioRect> view;
  std::vector<Ref<UiRect>> pages;
  std::vector<int> selected;
};

TEST_F(PagedView, StartsInPlaceAndThenGlidesAShareEachFrame) {
  EXPECT_NEAR(OffCentre(3).x, 0, 0.01);
  view->GotoPage(7);
  view->NextPage();
  view->NextPage();
  // 0 and 3 come from the set-up. The three calls add only the 4, the last of five pages.
  EXPECT_THAT(selected, testing::ElementsAre(0, 3, 4));
  view->SetSnapSpeed(12);
  Frames();
  // Page 4 starts 100 away, and one frame covers a fifth of that.
  EXPECT_NEAR(OffCentre(4).x, 80, 0.01);
}

TEST_F(PagedView, KeepsItsPageWhenTheAxisChanges) {
  view->SnapType = SnapType::CLAMPED;
  view->ScrollAxis = ScrollAxis::VERTICAL;
  Frames(3);
  EXPECT_NEAR(Length(OffCentre(3)), 0, 0.01);
  EXPECT_NEAR(OffCentre(4).y, -100, 0.01);
}

TEST_F(PagedView, ADragStopsHalfTheContentPastTheMiddleUnlessElastic) {
  // Five pages make the content 500 wide, so the limit is 255.
  const float limit = view->Content->Size().x / 2 + 5;
  const float scale = pages[0]->ScaleFactor();
  for (const auto behaviour : {EndOfScrollBehaviour::STOP, EndOfScrollBehaviour::ELASTIC}) {
    view->EndOfScrollBehaviour = behaviour;
    for (const float step : {50.f, -50.f}) {
      view->Content->SetAnchoredPosition({});
      view->OnBeginDrag({});
      // Deltas are in screen pixels, hence the scale. Forty steps of 50 ask for 2000 units, far
      // past the limit.
      for (int i = 0; i < 40; ++i) view->OnDrag({.delta = {step * scale, 0}});
      const float x = view->Content->AnchoredPosition().x;
      if (behaviour == EndOfScrollBehaviour::STOP) EXPECT_NEAR(x, std::copysign(limit, step), 0.01);
      if (behaviour == EndOfScrollBehaviour::ELASTIC) EXPECT_GT(std::abs(x), 1000);
      view->OnEndDrag({});
      EXPECT_EQ(selected.back(), step > 0 ? 0 : 4) << "the nearest page";
    }
  }
}

}  // namespace

}  // namespace game
