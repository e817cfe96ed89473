#include "menu/cards/CardWindows.h"

#include "data/files/SaveJournal.h"
#include "menu/cards/UpgradeRule.h"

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
  ShowPrice(*textPriceUpgrade, card.GetPrice_lvlCard(), Gems());
  buttonUpgrade->interactable = CanUpgrade(card, Gems());
}

void M_WindCard::ClickUpgrade() {
  CardSave& card = cardSaver->Get_CardSave(typeCard);
  if (CanUpgrade(card, Gems())) {
    // The new level and the gems it cost land together.
    SaveTogether together;
    const int price = card.GetPrice_lvlCard();
    card.upgradePoints -= PointsToUpgrade(card);
    ++card.lvlCard;
    cardSaver->Save();
    dataMainManager->MinusDataMain(DataMainPeremen::Meta_Gem, price, true);
  }
  // The saver tells of an upgrade only once it has landed, which a full disk puts off.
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
