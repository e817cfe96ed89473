/*
 * Makes and fills the rows of a league board, finds where the player belongs among them, and works
 * out how far to scroll. A board asks IndexAmong for the place, adds rows in order, and passes a
 * snap position to ScrollTo.
 */
#include "menu/leagues/RankBoard.h"

namespace game {

Vec2 ScrollViewExtensions::GetSnapToPositionToBringChildIntoView(const ScrollView& view,
                                                                 const UiRect& child) {
  // Rows just added have no settled position before this. The overload that takes a point leaves
  // the rebuild to its caller.
  view.Content().RebuildLayout();
  return GetSnapToPositionToBringChildIntoView(view, Vec2(child.node().LocalPosition()));
}

Vec2 ScrollViewExtensions::GetSnapToPositionToBringChildIntoView(const ScrollView& view,
                                                                 Vec2 childLocalPosition) {
  // With the viewport at y -10 and the child at y -300, the content goes to y 310.
  return -(Vec2(view.Viewport().node().LocalPosition()) + childLocalPosition);
}

void M_RankOne::Show(const LiderSave& lider, int place) {
  ShowNumber(*text_Lvl, place);
  text_name->SetText(lider.nameUser);
  ShowNumber(*text_cup, lider.countCup);
  imageIcon->sprite = At(configMM->spriteAvatarS, lider.indexImg);
  onShowPlace.Notify(place);
}

LiderSave RankBoard::PlayerRow() const {
  return {.isPL = true,
          .indexImg = dataMainManager->Get<int>(DataMainPeremen::Meta_AvataindexActiv),
          .nameUser = dataMainManager->Get<std::string>(DataMainPeremen::Meta_namePL),
          .countCup = Cups()};
}

int RankBoard::IndexAmong(std::span<const LiderSave> rows, int cups) {
  // Relies on rows sorted from most cups to fewest. Among 90, 70, 70 and 50, a count of 70 gives
  // 1, and 40 gives 4, one past the end.
  const auto below =
      std::ranges::find_if(rows, [cups](const LiderSave& row) { return row.countCup <= cups; });
  return static_cast<int>(below - rows.begin());
}

M_RankOne& RankBoard::AddRow(const Template& look, const LiderSave& lider, int place) {
  auto& row = Instantiate(look, *gobContent).Get<M_RankOne>();
  row.Show(lider, place);
  return row;
}

void RankBoard::ScrollTo(Vec2 contentPosition) {
  scrollView->Content().node().SetLocalPosition({contentPosition, 0});
  scrollView->Settle();
}

}  // namespace game
