/*
 * Builds a page for each arena that passes IsHidden, hands the pages' rectangles to the scroll
 * view and turns that view's events into one notice: an index, and whether the arena counts as
 * open. OnCreate wires the events, but page and drag events are ignored until Init has filled the
 * lists, because they look up or report the current arena.
 */
#include "menu/arenas/M_ArenaMM.h"

namespace game {

void M_ArenaMM::OnCreate() {
  snapfolioRect = contentForArena->GetAbove<SnapfolioRect>();
  snapfolioRect->OnSelectedPageChanged.Add(*this, [this](int page) { OnSelectedPageChanged(page); });
  snapfolioRect->OnStartDrag.Add(*this, [this] { OnStartDrag(); });
  snapfolioRect->OnClickCenter.Add(*this, [this] { OnClickCenter(); });
}

void M_ArenaMM::Init(int indexArenaCurent_SET) {
  list_M_Arena.clear();
  list_RectTransform.clear();
  EmptyHolder(*contentForArena);
  indexArenaCurent = indexArenaCurent_SET;
  int needCupForOpen = 0;
  for (const ArenaTable& row : dataArenaMM->arenaTableS) {
    if (IsHidden(row)) continue;
    Node& page = Instantiate(pageTemplate, *contentForArena);
    // Each row adds to the sum so far: rows of 0, 100 and 150 cups give thresholds of 0, 100 and
    // 250.
    needCupForOpen += row.plusCup_forOpenArena;
    list_M_Arena.emplace_back(page.Get<M_Arena>())->Init(row.numberArena - 1, needCupForOpen);
    list_RectTransform.emplace_back(page.Get<UiRect>());
  }
  snapfolioRect->Init(indexArenaCurent, list_RectTransform);
  OnChangeArana.Notify(indexArenaCurent, Get_MArenaCurent().isOpen);
  isInit = true;
}

bool M_ArenaMM::IsHidden(const ArenaTable& row) const {
  return row.viewArena_whenOpenArena != 0 && !RecordOf(*dataArenaMM, row.viewArena_whenOpenArena).isOpen;
}

// Sends the notice again for the same index, so that observers read the arena's new state.
void M_ArenaMM::WasOpenArena_current() { OnSelectedPageChanged(indexArenaCurent); }

void M_ArenaMM::OnSelectedPageChanged(int iArena) {
  if (!isInit) return;
  indexArenaCurent = iArena;
  OnChangeArana.Notify(iArena, Get_MArenaCurent().isOpen);
}

void M_ArenaMM::OnStartDrag() {
  if (isInit) OnChangeArana.Notify(indexArenaCurent, false);
}

}  // namespace game
