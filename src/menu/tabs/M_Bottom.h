// The tab bar and its buttons. The bar marks the open tab, locks those that cannot be entered, and
// puts a badge on the Cards tab while a card can be upgraded; MetaMM does the switching.
#pragma once

#include <map>

#include "data/progress/IDataMainManager.h"
#include "data/savers/CardSaver.h"
#include "framework/haptics/VibroManager.h"
#include "menu/common/Showing.h"

namespace game {

class MetaMM;

enum class TypeMetaVkladka {
  not_ = 0,
  Shop = 1,
  Cards = 2,
  Battle = 3,
  Events = 4,
  Collect = 5,
  Ranks = 6,
  Base = 7
};

class M_BottomOne : public Component {
 public:
  TypeMetaVkladka typeMetaVkladka{};
  Ref<Button> myButton;
  Ref<Node> gob_inActiv, gob_Activ, gobCircl;
  Ref<Image> image_iconActiv;
  Ref<Text> tmp_textActiv;

  void Init();
  void Set_Activ() { Show(true, false); }
  void Set_InActiv();
  void Set_Lock();
  void Set_Circl(bool isShow);
  void ClickButton();
  bool IsLock() const { return isLock; }

 private:
  void Show(bool activ, bool locked);
  void Tint(const Color& color);

  Inject<MetaMM> metaMM{this};
  Inject<IVibroManager> vibroManager{this};
  bool isActiv = false;
  bool isLock = false;
};

class M_ActMM;

class M_Bottom : public AbstractBehaviour, public IOnChangeCard, public IOnChangeDataMain {
 public:
  std::vector<Ref<M_BottomOne>> M_BottomOneS;

  void Init();
  // Both ignore a tab that the bar does not hold.
  void Set_Activ(TypeMetaVkladka typeMetaVkladka);
  void Set_Lock(TypeMetaVkladka typeMetaVkladka);

  void Check_Circl_Cards();
  void Check_Circl_Collect() {}
  void Check_Circl_Base() {}

  void OnEnable() override;
  void Do(On<IOnChangeCard>) override { Check_Circl_Cards(); }
  void Do(On<IOnChangeDataMain>, DataMainPeremen, const DataMainValue&, const DataMainValue&) override;

 private:
  Inject<CardSaver> cardSaver{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<M_ActMM> m_ActMM{this};
  std::map<TypeMetaVkladka, Ref<M_BottomOne>> Dictionary_TypeMetaVkladka_BottomOne;
  bool isInit = false;
};

}  // namespace game
