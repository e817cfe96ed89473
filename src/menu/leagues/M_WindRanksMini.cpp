/*
 * Builds a slice of the board around the player's new place and moves a floating copy of the
 * player's row over it from the old place. UpdateParam starts everything: the rows are laid out,
 * Follow puts the copy on the old row, and Glide calls Follow again for each step of the way. Both
 * paths end in CloseSoon, with or without a glide.
 */
#include "menu/leagues/M_WindRanksMini.h"

#include "menu/leagues/M_liga.h"
#include "menu/results/M_ActMM.h"

namespace game {

int M_WindRanksMini::Get_indexPL(int countCup) const {
  const std::vector<LiderSave>& board = Board();
  return std::min(IndexAmong(board, countCup), static_cast<int>(board.size()) - 1);
}

const std::vector<LiderSave>& M_WindRanksMini::Board() const { return m_ActMM->BoardShown(); }

void M_WindRanksMini::TryUpdateAll(int countCup_From) {
  constexpr int kReach = 50;
  EmptyHolder(*gobContent);
  const LigaTable& league = LeagueOf(*dataLigaMM, countCup_From);
  textTitle->SetText(league.nameLiga);
  imageIcon1->sprite = league.sprite;

  const std::vector<LiderSave>& board = Board();
  const int middle = Get_indexPL(Cups());
  // Places count from 1 and indices from 0. With middle 120 on a board of 200, the places run from
  // 70 to 170, which copies indices 69 to 169.
  const int firstPlace = std::max(middle - kReach, 1);
  const int lastPlace = std::min(middle + kReach, static_cast<int>(board.size()));
  std::vector<LiderSave> shown(board.begin() + (firstPlace - 1), board.begin() + lastPlace);
  // Both are taken before the player's row goes in. Going from 65 to 85 cups among 90, 80, 70 and
  // 60 gives 3 and 1, and after the insert row 3 stands at the player's former place. An old place
  // below the slice gives its size, which the insert turns into the index of the last row.
  const int oldIndex = IndexAmong(shown, countCup_From), newIndex = IndexAmong(shown, Cups());
  shown.insert(shown.begin() + newIndex, PlayerRow());

  std::vector<Ref<Node>> rows;
  for (int place = firstPlace; const LiderSave& lider : shown)
    rows.emplace_back(AddRow(rowTemplate, lider, place++).node());
  mir_RankOneMy->Show(PlayerRow(), firstPlace + newIndex);
  // Follow reads the rows' positions, so they must be laid out by then.
  scrollView->Content().RebuildLayout();
  Follow(*rows[oldIndex], *rows[newIndex], 0);
  oldIndex == newIndex ? CloseSoon() : Glide(rows[oldIndex], rows[newIndex]);
}

void M_WindRanksMini::Glide(Ref<Node> oldRow, Ref<Node> newRow) {
  constexpr float kGlideSeconds = 1;
  mir_RankOneMy->node().SetLocalScale(Vec3(1.2f));
  tween::Value(*this, 0.f, 1.f, kGlideSeconds, [=, this](float share) {
    Follow(*oldRow, *newRow, share);
  }).OnComplete([this] {
    tween::Scale(mir_RankOneMy->node(), kOne, kGlideSeconds);
    CloseSoon();
  });
}

void M_WindRanksMini::Follow(const Node& oldRow, const Node& newRow, float share) {
  const Vec2 point = Lerp(oldRow.LocalPosition(), newRow.LocalPosition(), share);
  const Vec2 position = ScrollViewExtensions::GetSnapToPositionToBringChildIntoView(*scrollView, point);
  // Scrolling comes first, because the row positions read next move with the content.
  ScrollTo({position.x, std::max(position.y, 0.f)});
  mir_RankOneMy->node().SetPosition(Lerp(oldRow.Position(), newRow.Position(), share));
}

void M_WindRanksMini::CloseSoon() {
  constexpr float kReadingSeconds = 3;
  tween::DelayedCall(
      *this, kReadingSeconds, [this] { DoCloseWind(); }, TimeBase::Unscaled);
}

}  // namespace game
