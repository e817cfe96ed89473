#include "menu/cards/CardWindows.h"

#include "data/files/SaveJournal.h"
#include "menu/cards/UpgradeRule.h"
#include "menu/results/M_ActMM.h"

namespace game {

void M_WindCard::OnCreate() {
  buttonUpgrade->onClick.Add(*this, [this] { ClickUpgrade(); });
}

void M_WindCard::UpdateParam(int int1, int) {
  typeCard = static_cast<TypeCard>(int1);
  UpdateInfo();
}

void M_WindCard::UpdateInfo() {
  if (typeCard == TypeCard::not_) return;
  const CardSave& card = cardSaver->Get_CardSave(typeCard);
  tmp_title->SetText(cardSaver->Get_CardTable(typeCard).title);
  m_CardMM->ShowTile(typeCard, *TFM_placeCard, 1);
  ShowPrice(*textPriceUpgrade, m_ActMM->Shown(card).GetPrice_lvlCard(),
            m_ActMM->Shown(DataMainPeremen::Meta_Gem, Gems()));
  buttonUpgrade->interactable = IsUpgradeOffered(card);
}

// Only on the card and the gems as the window shows them: nothing is bought on top of what waits for the
// disk, which it does not show.
bool M_WindCard::IsUpgradeOffered(const CardSave& card) const {
  const CardSave shown = m_ActMM->Shown(card);
  const bool isAsShown = shown.lvlCard == card.lvlCard && shown.upgradePoints == card.upgradePoints &&
                         m_ActMM->Shown(DataMainPeremen::Meta_Gem, Gems()) == Gems();
  return isAsShown && CanUpgrade(card, Gems());
}

void M_WindCard::ClickUpgrade() {
  CardSave& card = cardSaver->Get_CardSave(typeCard);
  const M_ActMM::Holdings before = m_ActMM->Holding();
  if (IsUpgradeOffered(card)) {
    // The new level and the gems it cost land together.
    SaveTogether together;
    const int price = card.GetPrice_lvlCard();
    card.upgradePoints -= PointsToUpgrade(card);
    ++card.lvlCard;
    cardSaver->Save();
    dataMainManager->MinusDataMain(DataMainPeremen::Meta_Gem, price, true);
  }
  m_ActMM->HoldBackUntilSaved(before);
  UpdateInfo();
}

void M_WindCard::ClickChoose() {
  DoCloseWind();
  windManager->OpenWind(TypeWind::Meta_ChooseSlot);
  windManager->UpdateParam(TypeWind::Meta_ChooseSlot, static_cast<int>(typeCard), 0);
}

void M_WindChooseSlot::UpdateParam(int int1, int) {
  typeCardActiv = static_cast<TypeCard>(int1);
  m_CardMM->ShowTile(typeCardActiv, *TFM_cont_CardMain, 2);
}

}  // namespace game
