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
    view->OnSelectedPageChanged.Add(*view, [&](int page) { selected.push_back(page); });
    view->Init(3, pages);
    Frames(2);
  }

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
  EXPECT_THAT(selected, testing::ElementsAre(0, 3, 4));
  view->SetSnapSpeed(12);
  Frames();
  EXPECT_NEAR(OffCentre(4).x, 80, 0.01);
}

TEST_F(PagedView, KeepsItsPageWhenTheAxisChanges) {
  view->SnapType = SnapType::CLAMPED;
  view->ScrollAxis = ScrollAxis::VERTICAL;
  Frames(3);
  EXPECT_NEAR(Length(OffCentre(3)), 0, 0.01);
  EXPECT_NEAR(OffCentre(4).y, -100, 0.01);
}

}  // namespace

}  // namespace game
