/*
 * Keeps the play button in step with the arena in view and the player's gems. A change of either
 * leads to UpdateButton, which sets fee, opacity and pulse afresh, while a tap checks the
 * conditions itself before it starts a game.
 */
#include "menu/entry/M_but_PVP.h"

namespace game {

void M_but_PVP::OnCreate() {
  buttonThis->onClick.Add(*this, [this] { ClickPVP(); });
}

void M_but_PVP::OnEnable() {
  Observe(m_AranaMM->OnChangeArana);
  Observe(dataMainManager->OnChangeDataMain);
}

void M_but_PVP::Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&, const DataMainValue&) {
  if (key == DataMainPeremen::Meta_Gem) UpdateButton();
}

void M_but_PVP::ClickPVP() {
  const M_Arena& page = m_AranaMM->Get_MArenaCurent();
  if (!page.isOpen || Gems() < dataArenaMM->Get_Enter_Gem(page.nomerArena)) return;
  metaMM->StartGame(page.nomerArena);
  vibroManager->Vibro(HapticPreset::SoftImpact);
}

void M_but_PVP::UpdateButton() {
  // -1 means no arena has been shown yet, so a gem change has nothing to refresh.
  if (indexArenaCurent != -1) UpdateButton(indexArenaCurent);
}

void M_but_PVP::UpdateButton(int indexArena) {
  constexpr float kClosedOpacity = 0.35f;
  indexArenaCurent = indexArena;
  // Records and fees go by arena number, one above the index: index 0 reads arena 1.
  const ArenaSave& record = RecordOf(*dataArenaMM, indexArena + 1);
  const int fee = dataArenaMM->Get_Enter_Gem(indexArena + 1);
  const bool isPlayable = record.isOpen && !record.isComplete;

  CanvasGroup_fee->node().SetActive(fee != 0);
  CanvasGroup_notfee->node().SetActive(fee == 0);
  CanvasGroup_fee->opacity = CanvasGroup_notfee->opacity = isPlayable ? 1 : kClosedOpacity;
  buttonThis->interactable = isPlayable;
  ShowPrice(*textPrice, fee, Gems());
  // With too few gems the button stays interactable, but its price is red, it does not pulse and a
  // tap does nothing.
  SetPulsing(isPlayable && Gems() >= fee);
}

void M_but_PVP::SetPulsing(bool isPulsing) {
  pulseTween.Kill();
  // A killed pulse leaves the button at whatever size it had, perhaps 1.05, and the next would
  // swing from there.
  buttonThis->node().SetLocalScale(kOne);
  if (isPulsing)
    pulseTween = tween::Scale(buttonThis->node(), Vec3(1.1f), 0.7f).SetLoops(kForever, Loop::Yoyo);
}

}  // namespace game
