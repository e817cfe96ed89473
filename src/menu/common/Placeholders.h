// Components without behaviour: the classes of screens that the menu has room for but does not offer.
#pragma once

#include "menu/cards/CardDetails.h"
#include "menu/cards/CardWindows.h"

namespace game {

// Subscribes to its layer's sorting order and activation and answers both with empty bodies, so
// neither event changes anything here.
class M_ControllSet : public AbstractBehaviour, public IOnStateSortingOrderChanged, public IOnStateActivate {
 public:
  void OnEnable() override {
    Observe(sceneState->OnSortingOrderChanged);
    Observe(sceneState->OnActivate);
  }
  void Do(On<IOnStateSortingOrderChanged>, int) override {}
  void Do(On<IOnStateActivate>) override {}

 private:
  Inject<ISceneState> sceneState{this};
};

class M_Wind_PVP : public WindStd {};

// These six add nothing to M_WindCard. They behave just as it does and differ only in type, so a
// change to the base reaches them all.
class M_WindCard_barrack : public M_WindCard {};
class M_WindCard_base : public M_WindCard {};
class M_WindCard_eco : public M_WindCard {};
class M_WindCard_Heal : public M_WindCard {};
class M_WindCard_taran : public M_WindCard {};
class M_WindCard_tower : public M_WindCard {};

// Holds references only; no code in the class reads or fills them.
class M_base_ButUp : public Component {
 public:
  Ref<Text> tmp_value, tmp_price, tmp_lvl;
  Ref<M_Plus1> m_Plus1;
  Ref<CanvasGroup> myCanvasGroup;
};
class M_base_cardOne : public Component {};

// Declared ahead of the line below, which keeps a list of references to it.
class M_CollectOne : public AbstractBehaviour {};
class M_CollectLine : public Component {
 public:
  // Starts as not_, and the list starts empty: the class itself sets neither.
  TypeCard typeCard = TypeCard::not_;
  std::vector<Ref<M_CollectOne>> M_CollectOneS;
};

class M_MainSet : public AbstractBehaviour {};
class M_MainSetChoose : public AbstractBehaviour {};
class M_ButSet : public AbstractBehaviour {};
class M_ButSetFation : public AbstractBehaviour {};
class M_ButSetAll : public Component {
 public:
  Ref<Node> gob_set01234, gob_setFration;
  // Off by default, and nothing in this class acts on it.
  bool isOnlyOneBut = false;
};

class M_BluePrint : public AbstractBehaviour {};
class M_BluePrint2 : public AbstractBehaviour {};

// Common base of the four tutorial steps below, which add nothing of their own.
class META_tutor : public AbstractBehaviour {};
class M_Tutorial_1 : public META_tutor {};
class M_Tutorial_2 : public META_tutor {};
class M_Tutorial_3 : public META_tutor {};
class M_Tutorial_4 : public META_tutor {};
// A service rather than a plain behaviour, registered under its own type, though it has no methods
// yet.
class M_TutorialMM : public AbstractService<M_TutorialMM> {};

}  // namespace game
