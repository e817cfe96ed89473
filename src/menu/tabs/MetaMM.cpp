/*
 * Ties the tab bar, the pages and the entry into a match together. OnCreate sets up the bar, and
 * OnStart opens the Battle tab before it starts the director. Without a loaded configuration
 * m_Bottom stays empty, which tells OnStart to do nothing.
 */
#include "menu/tabs/MetaMM.h"

#include "data/Scenes.h"
#include "data/progress/HandOver.h"
#include "menu/results/M_ActMM.h"

namespace game {

using enum TypeWind;

void MetaMM::OnCreate() {
  if (!configMM->PROGRAM_isInit) return sceneManager->LoadSceneAsync(kBeginScene);
  m_Bottom = node().SceneRoot().GetBelow<M_Bottom>();
  m_Bottom->Init();
  // The lock comes after Init, which fills the bar's map and leaves every tab unlocked.
  m_Bottom->Set_Lock(TypeMetaVkladka::Shop);
  allTypeWind = {Meta_Battle, Meta_Events, Meta_Ranks, Meta_Cards};
}

void MetaMM::OnStart() {
  if (!m_Bottom) return;
  OpenVkladka(TypeMetaVkladka::Battle);
  m_ActMM->StartAct();
}

void MetaMM::OpenVkladka(TypeMetaVkladka typeMetaVkladka) {
  m_Bottom->Set_Activ(typeMetaVkladka);
  for (const TypeWind page : allTypeWind) windManager->CloseWind(page, 0);
  OpenPageOf(typeMetaVkladka);
  sceneStateManager->GoTop(*sceneStateMain);
}

void MetaMM::OpenPageOf(TypeMetaVkladka typeMetaVkladka) {
  switch (typeMetaVkladka) {
    case TypeMetaVkladka::Shop: return;
    case TypeMetaVkladka::Cards: return windManager->OpenWind(Meta_Cards);
    case TypeMetaVkladka::Battle: return windManager->OpenWind(Meta_Battle);
    case TypeMetaVkladka::Events: return windManager->OpenWind(Meta_Events);
    case TypeMetaVkladka::Ranks: return windManager->OpenWind(Meta_Ranks);
    default: throw OutOfRangeError("typeMetaVkladka: " + KeyText(typeMetaVkladka));
  }
}

void MetaMM::StartGame(int numberArena) {
  // Taken before the fee is booked, since HoldBackUntilSaved goes by the difference: with 100 gems
  // and a fee of 20, 100 here against 80 afterwards.
  const M_ActMM::Holdings before = m_ActMM->Holding();
  dataMainManager->MinusDataMain(DataMainPeremen::Meta_Gem, dataArenaMM->Get_Enter_Gem(numberArena), false);
  ResetHandOver(*dataMainManager, numberArena);
  m_ActMM->HoldBackUntilSaved(before);
  windManager->OpenWind(Meta_FindOpponent);
}

}  // namespace game
