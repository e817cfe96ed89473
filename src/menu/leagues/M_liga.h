// The league bar: the league of the player's cups, and those cups against its upper bound. It shows the
// value it finds when it is created, and moves only when the post-match director asks.
#pragma once

#include "data/leagues/DataLigaMM.h"
#include "data/progress/IDataMainManager.h"
#include "framework/overlays/notices/UIJustManager.h"
#include "menu/common/Showing.h"

namespace game {

// Throws KeyNotFoundError where there are no leagues.
const LigaTable& LeagueOf(const DataLigaMM& leagues, int cups);

// The widgets of a league, here and in the profile.
struct LeagueDisplay {
  Ref<Image> imgLiga;
  Ref<Text> nameLiga, countCup;
  Ref<Slider> mySlider;

  void ShowLeague(const LigaTable& league, int cups) const;
  void ShowCups(int cups, int maxCup) const { ShowFitted(*countCup, Format("{0}/{1}", cups, maxCup)); }
};

class M_liga : public AbstractBehaviour, public LeagueDisplay {
 public:
  // True when the league rose.
  bool UpdateLiga(float dur, int CUP_from);

  void OnCreate() override { ShowLeague(LeagueOf(*dataLigaMM, Cups()), Cups()); }

 private:
  int Cups() const { return dataMainManager->Get<int>(DataMainPeremen::Meta_CupCurent); }
  void AnnounceRise(const LigaTable& from, const LigaTable& to);

  Inject<IDataMainManager> dataMainManager{this};
  Inject<DataLigaMM> dataLigaMM{this};
  Inject<IUIJustManager> uiJustManager{this};
};

}  // namespace game
