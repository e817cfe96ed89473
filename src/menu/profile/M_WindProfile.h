// The profile window, with the player's league and record, and the name entry that it leads to.
#pragma once

#include "framework/windows/AbstractWind.h"
#include "menu/leagues/M_liga.h"

namespace game {

class M_WindProfile : public WindStd, public LeagueDisplay {
 public:
  Ref<Text> textCountWin, textCountLoss, textPlayed, textWinRate;
  Ref<Slider> mySliderWinRate;

  void UpdateProfile();
  // The league of the cups, but none below the given level.
  const LigaTable& Get_LigaTable(int countCup11, int min_IndexLiga) const;

 private:
  void OnOpenWind() override { UpdateProfile(); }
  void ShowRecord(int wins, int losses);

  Inject<IDataMainManager> dataMainManager{this};
  Inject<DataLigaMM> dataLigaMM{this};
};

class SetUserName : public Component {
 public:
  Ref<TextField> myInputField;
  Ref<Button> myButton;

  // A blank name is ignored.
  void ClickOK();

  void OnCreate() override { abstractWind = node().GetAbove<AbstractWind>(); }
  void OnStart() override;

 private:
  Inject<IDataMainManager> dataMainManager{this};
  Ref<AbstractWind> abstractWind;
};

}  // namespace game
