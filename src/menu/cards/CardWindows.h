// The windows that show one card of the collection large: the one that upgrades it, and the slot choice
// that it can lead on to. Each is sent the card's kind as a whole number. An upgrade shows once it is on
// the disk.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "menu/cards/M_CardMM.h"

namespace game {

class M_ActMM;

class M_WindCard : public WindStd, public IOnChangeCard {
 public:
  TypeCard typeCard = TypeCard::not_;
  Ref<Text> tmp_title, textPriceUpgrade;
  Ref<Button> buttonUpgrade;
  Ref<Node> TFM_placeCard;

  void UpdateParam(int int1, int indexParam) override;
  void Do(On<IOnChangeCard>) override { UpdateInfo(); }
  virtual void UpdateInfo();
  void ClickUpgrade();
  void ClickChoose();

  void OnCreate() override;
  void OnEnable() override { Observe(cardSaver->OnChangeCard); }

 private:
  int Gems() const { return dataMainManager->Get<int>(DataMainPeremen::Meta_Gem); }
  bool IsUpgradeOffered(const CardSave& card) const;

  Inject<CardSaver> cardSaver{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<IWindManager> windManager{this};
  Inject<M_CardMM> m_CardMM{this};
  Inject<M_ActMM> m_ActMM{this};
};

class M_WindChooseSlot : public WindStd {
 public:
  TypeCard typeCardActiv = TypeCard::not_;
  Ref<Node> TFM_cont_CardMain;

  void UpdateParam(int int1, int indexParam) override;

 private:
  void OnCloseWind() override { typeCardActiv = TypeCard::not_; }

  Inject<M_CardMM> m_CardMM{this};
};

}  // namespace game
