// The card collection: a tile for each card that can be upgraded, with its level and its points, as the
// labels show them. The windows that show one card large take their tile from here too.
#pragma once

#include "data/savers/CardSaver.h"
#include "framework/windows/WindManager.h"
#include "menu/common/Showing.h"

namespace game {

class M_ActMM;

class M_Card : public AbstractBehaviour, public IOnStateActivate, public IOnChangeCard {
 public:
  static constexpr float kFaceScale = 0.69f;

  TypeCard typeCard = TypeCard::not_;
  Ref<Node> TFM_placeCard, gobUP, gobLock;
  Ref<Text> tmpLevel, tmpPump;
  Ref<Slider> sliderPump;
  bool isCanClick = true;

  void Init(TypeCard typeCard1);
  void UpdateCard();
  void SetLock();
  void ClickThis();

  void OnCreate() override;
  void OnEnable() override;
  void Do(On<IOnStateActivate>) override { UpdateCard(); }
  void Do(On<IOnChangeCard>) override { UpdateCard(); }

 private:
  Inject<CardSaver> cardSaver{this};
  Inject<M_ActMM> m_ActMM{this};
  Inject<ISceneState> sceneState{this};
  Inject<IWindManager> windManager{this};
};

class M_CardMM : public AbstractService<M_CardMM> {
 public:
  static constexpr float kTileScale = 1.3f;

  Template tileTemplate;
  Ref<Node> cont_yourCards;
  std::vector<Ref<UiRect>> RectTransform_UpdateS;

  M_Card& Get_M_Card(TypeCard typeCard) const { return *Lookup(dictionary_TypeCard_M_Card, typeCard); }
  void UpdateALL();
  // Replaces what the holder shows by a copy of that card's tile, which takes no tap.
  void ShowTile(TypeCard typeCard, Node& holder, float scale) const;

  void OnCreate() override;
  void OnStart() override { UpdateALL(); }

 private:
  M_Card& CreateTile(TypeCard typeCard, Node& holder, float scale) const;

  Inject<CardSaver> cardSaver{this};
  std::map<TypeCard, Ref<M_Card>> dictionary_TypeCard_M_Card;
};

}  // namespace game
