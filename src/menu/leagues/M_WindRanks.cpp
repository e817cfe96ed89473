/*
 * Fills the full league list and scrolls it to the player's row. The delayed call from OnStart and
 * each opening go through the same check, which rebuilds the rows only when the cups or the league
 * differ from those last drawn. A change of name or avatar redraws the player's row in place, at
 * the position kept from the last build.
 */
#include "menu/leagues/M_WindRanks.h"

namespace game {

using enum DataMainPeremen;

void M_WindRanks::OnStart() {
  tween::DelayedCall(
      *this, 0.1f, [this] { TryUpdateAll(); }, TimeBase::Unscaled);
}

void M_WindRanks::OnOpenWind() {
  TryUpdateAll();
  // Needs GOB_PL, which the rows' first build sets, so it comes second.
  SetPosVisual();
}

void M_WindRanks::TryUpdateAll() {
  // A win books its cups some seconds before it stores the league they lead to.
  const int lvlLiga = dataMainManager->Get<int>(Meta_lvlLiga);
  if (Cups() == currentThisCup && lvlLiga == currentLiga) return;
  currentThisCup = Cups();
  currentLiga = lvlLiga;
  EmptyHolder(*gobContent);

  const LigaTable& league = dataLigaMM->Get_LigaTable(lvlLiga);
  textTitle->SetText(league.nameLiga);
  imageIcon1->sprite = imageIcon2->sprite = league.sprite;
  if (dataLigaMM->Get_listLiderSave().empty()) dataLigaMM->Set_LiderBoard(lvlLiga);
  AddRows();
}

void M_WindRanks::AddRows() {
  const std::span<const LiderSave> board = dataLigaMM->Get_listLiderSave();
  // Among rows of 90, 70 and 50 cups, a player with 70 gets above = 1 and place 2, and the row of
  // 70 moves to place 3.
  const int above = IndexAmong(board, Cups());
  int place = 1;
  for (const LiderSave& lider : board.first(above)) AddRow(rowTemplate, lider, place++);
  playerPlace = place++;
  GOB_PL = AddRow(playerRowTemplate, PlayerRow(), playerPlace);
  for (const LiderSave& lider : board.subspan(above)) AddRow(rowTemplate, lider, place++);
}

void M_WindRanks::SetPosVisual() {
  ScrollTo(
      ScrollViewExtensions::GetSnapToPositionToBringChildIntoView(*scrollView, GOB_PL->node().Get<UiRect>()));
}

void M_WindRanks::Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&, const DataMainValue&) {
  if (GOB_PL && (key == Meta_namePL || key == Meta_AvataindexActiv)) GOB_PL->Show(PlayerRow(), playerPlace);
}

}  // namespace game
