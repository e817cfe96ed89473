/*
 * Bridges the menu and the match: the search window waits a random time, saves and loads the match
 * scene, and without a network it gives way to a window that polls until the connection is back.
 */
#include "menu/entry/OpponentSearch.h"

#include "data/Scenes.h"
#include "data/files/SaveJournal.h"
#include "engine/runtime/Runtime.h"
#include "framework/utilities/Rand.h"

namespace game {
namespace {

bool IsOnline() { return TheRuntime().platform().IsNetworkReachable(); }

}  // namespace

void M_Wind_FindOpponent::OnOpenWind() {
  constexpr float kShortestSearch = 1, kLongestSearch = 7;
  if (!IsOnline()) {
    windManager->OpenWind(TypeWind::Meta_NoInter);
    return DoCloseWind();
  }
  // The match gold is reset before the wait, so the save ahead of the scene change includes it.
  dataMainManager->SetDataMain(DataMainPeremen::Game_Gold, 0, false);
  tween::DelayedCall(
      *this, Rand::Float(kShortestSearch, kLongestSearch),
      [this] { AfterSaving(*this, [this] { sceneManager->LoadSceneAsync(kMatchScene); }); },
      TimeBase::Unscaled);
}

void M_FindOpp::Do(On<IOnStateActivate>) {
  const int indexArena = m_ArenaMM->indexArenaCurent;
  imageMain->sprite = dataArenaMM->Get_ArenaTable(m_ArenaMM->Get_MArenaCurent().nomerArena).sprite;
  ShowLookOf(indexArena, Grandient);
  textArena->SetText(ArenaTitle(indexArena + 1));
}

Task M_Wind_NoInter::NoInter() {
  constexpr float kPollSeconds = 1;
  // Closing cancelled the old source, so each opening needs a fresh one.
  cts.Renew();
  do {
    // Waits before the first check, so the window stays up for at least a second.
    co_await Delay(kPollSeconds, cts.Token());
  } while (!IsOnline());
  windManager->OpenWind(TypeWind::Meta_FindOpponent);
  DoCloseWind();
}

}  // namespace game
