/*
 * Shows the player's league, cups and match record each time the profile opens, and stores a name
 * typed into the entry field. The league comes from the cups, but the stored level sets a floor,
 * so a player who loses cups keeps the league once reached.
 */
#include "menu/profile/M_WindProfile.h"

#include "engine/picture/Utf8.h"

namespace game {

using enum DataMainPeremen;

void M_WindProfile::UpdateProfile() {
  const int cups = dataMainManager->Get<int>(Meta_CupCurent);
  ShowLeague(Get_LigaTable(cups, dataMainManager->Get<int>(Meta_lvlLiga)), cups);
  ShowRecord(dataMainManager->Get<int>(STAT_countWin), dataMainManager->Get<int>(STAT_countLost));
}

const LigaTable& M_WindProfile::Get_LigaTable(int countCup11, int min_IndexLiga) const {
  const std::vector<LigaTable>& leagues = dataLigaMM->ligaTableS;
  // Levels count from 1, and a league's maxCup already belongs to the next one. With bounds of
  // 100, 200 and 300, 100 cups give the second league, and a minimum level of 3 gives the third
  // even for 50 cups. Cups beyond the last bound get the last league.
  for (std::int64_t index = std::int64_t{min_IndexLiga} - 1; index < std::ssize(leagues); ++index) {
    if (At(leagues, index).maxCup > countCup11) return leagues[index];
  }
  return At(leagues, std::ssize(leagues) - 1);
}

void M_WindProfile::ShowRecord(int wins, int losses) {
  const std::int64_t played = std::int64_t{wins} + losses;
  // Without matches the slider stands in the middle while the text says 0%.
  const float rate = played == 0 ? 0.5f : static_cast<float>(wins) / static_cast<float>(played);
  ShowNumber(*textCountWin, wins);
  ShowNumber(*textCountLoss, losses);
  textPlayed->SetText(Format("Played: <color=green>{0}</color>", played));
  textWinRate->SetText(
      Format("Win Rate: <color=green>{0}%</color>", played == 0 ? 0 : RoundToInt(rate * 100)));
  mySliderWinRate->SetValue(rate);
}

void SetUserName::OnStart() {
  myInputField->SetText(dataMainManager->Get<std::string>(Meta_namePL));
  myButton->onClick.Add(*this, [this] { ClickOK(); });
}

void SetUserName::ClickOK() {
  const std::string name(Trimmed(myInputField->GetText()));
  if (name.empty()) return;
  dataMainManager->SetDataMain(Meta_namePL, name, true);
  abstractWind->DoCloseWind();
}

}  // namespace game
