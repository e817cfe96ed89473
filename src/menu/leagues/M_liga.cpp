/*
 * Finds the league for a number of cups, draws it, and runs the bar from earlier cups to the
 * current ones. UpdateLiga reads the target from the progress data, so the cups must be booked
 * before it is called.
 */
#include "menu/leagues/M_liga.h"

namespace game {

const LigaTable& LeagueOf(const DataLigaMM& leagues, int cups) {
  const LigaTable* league = leagues.Get_LigaTable_fromCup(cups);
  if (!league) throw KeyNotFoundError("there are no leagues");
  return *league;
}

void LeagueDisplay::ShowLeague(const LigaTable& league, int cups) const {
  imgLiga->sprite = league.sprite;
  nameLiga->SetText(league.nameLiga);
  ShowCups(cups, league.maxCup);
  mySlider->SetValue(ShareOf(cups, league.maxCup));
}

bool M_liga::UpdateLiga(float dur, int CUP_from) {
  const int cups = Cups();
  if (CUP_from == cups) return false;
  const LigaTable& from = LeagueOf(*dataLigaMM, CUP_from);
  const LigaTable& to = LeagueOf(*dataLigaMM, cups);
  const bool rises = from.lvlLiga < to.lvlLiga;
  // A run still under way is ended first, so that two never drive the slider at once.
  tween::Complete(*mySlider);
  // A rise fills the bar against the old bound, and only the end swaps leagues. From 90 to 120
  // cups with a bound of 100, it runs to full and then shows 120 against the next bound.
  tween::SliderValue(*mySlider, rises ? 1 : ShareOf(cups, from.maxCup), dur)
      .OwnedBy(*this)
      .OnUpdate([this, maxCup = from.maxCup] { ShowCups(RoundToInt(mySlider->Value() * maxCup), maxCup); })
      .OnComplete([this, from, to, cups, rises] {
        ShowLeague(to, cups);
        if (rises) AnnounceRise(from, to);
      });
  return rises;
}

void M_liga::AnnounceRise(const LigaTable& from, const LigaTable& to) {
  uiJustManager->ShowUIJust(TypeUIJust::newTier);
  uiJustManager->UpdateParam(TypeUIJust::newTier, from.sprite, 0);
  uiJustManager->UpdateParam(TypeUIJust::newTier, to.sprite, 1);
}

}  // namespace game
