/*
 * Marking and presenting are kept apart: DoOpenCard saves the mark at once and queues the card,
 * and the frame step takes the oldest one whenever the new-card window is not open.
 */
#include "menu/cards/OpenCardMM.h"

namespace game {

void OpenCardMM::DoOpenCard(TypeCard typeCard) {
  // Sets the mark and tests its old value in one step, so a repeated call neither saves nor queues
  // again.
  if (std::exchange(cardSaver->Get_CardSave(typeCard).isOpenCard, true)) return;
  cardSaver->Save();
  ListTypeCard_OPEN.push_back(typeCard);
  m_CardMM->UpdateALL();
}

void OpenCardMM::OnFrame() {
  if (ListTypeCard_OPEN.empty() || windManager->IsOpenWind(TypeWind::Meta_NewCard)) return;
  const TypeCard next = ListTypeCard_OPEN.front();
  ListTypeCard_OPEN.pop_front();
  windManager->OpenWind(TypeWind::Meta_NewCard);
  windManager->UpdateParam(TypeWind::Meta_NewCard, static_cast<int>(next), 0);
}

void M_WindNewCard::UpdateParam(int int1, int) {
  constexpr float kPresentSeconds = 2;
  m_CardMM->ShowTile(static_cast<TypeCard>(int1), *TFM_cont_CardMain, 2);
  tween::Scale(*TFM_cont_CardMain, kOne, kPresentSeconds).From(kZero).SetEase(Ease::OutElastic);
  // The button to go on stays hidden while the card grows; unscaled time lets it appear even if
  // game time is stopped.
  gobContinue->SetActive(false);
  tween::DelayedCall(
      *this, kPresentSeconds, [this] { gobContinue->SetActive(true); }, TimeBase::Unscaled);
}

}  // namespace game
