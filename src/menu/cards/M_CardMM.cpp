/*
 * The collection's tiles are made once and registered by card kind. Each tile redraws itself when
 * the scene state is activated or a card changes, and a tap on it opens the window for its card.
 * The copies made by ShowTile go through the same creation and redraw themselves too, but they are
 * not registered.
 */
#include "menu/cards/M_CardMM.h"

#include "match/offer/UI_Card.h"
#include "menu/cards/UpgradeRule.h"
#include "menu/results/M_ActMM.h"

namespace game {

void M_Card::OnCreate() {
  node().Get<Button>().onClick.Add(*this, [this] { ClickThis(); });
}

void M_Card::OnEnable() {
  Observe(sceneState->OnActivate);
  Observe(cardSaver->OnChangeCard);
}

void M_Card::Init(TypeCard typeCard1) {
  typeCard = typeCard1;
  EmptyHolder(*TFM_placeCard);
  UI_Card::Create(cardSaver->Get_CardTable(typeCard), *TFM_placeCard).node().SetLocalScale(Vec3(kFaceScale));
  UpdateCard();
}

void M_Card::UpdateCard() {
  // The save goes through M_ActMM first, so the tile can show other numbers than the save holds at
  // that moment.
  const CardSave card = m_ActMM->Shown(cardSaver->Get_CardSave(typeCard));
  tmpLevel->SetText(Format("Level {0}", card.lvlCard));
  // Points may exceed the need: a level 3 card takes 30, so 45 points read "45/30" and the upgrade
  // mark is on.
  tmpPump->SetText(Format("{0}/{1}", card.upgradePoints, PointsToUpgrade(card)));
  sliderPump->SetValue(ShareOf(card.upgradePoints, PointsToUpgrade(card)));
  gobUP->SetActive(HasPointsToUpgrade(card));
}

void M_Card::SetLock() {
  isCanClick = false;
  gobLock->SetActive(true);
}

void M_Card::ClickThis() {
  if (!isCanClick) return;
  windManager->OpenWind(TypeWind::Meta_Card_one);
  windManager->UpdateParam(TypeWind::Meta_Card_one, static_cast<int>(typeCard), 0);
}

void M_CardMM::OnCreate() {
  for (const CardTable& card : cardSaver->Get_CardTableALL()) {
    // A card skipped here gets no entry, so Get_M_Card and ShowTile are meant for cards that pass
    // this test.
    if (!card.isCanProkachka) continue;
    M_Card& tile = CreateTile(card.typeCard, *cont_yourCards, kTileScale);
    tile.node().name = Format("card_{0}", NameOf(card.typeCard));
    AddUnique(dictionary_TypeCard_M_Card, card.typeCard, tile);
  }
}

void M_CardMM::UpdateALL() {
  for (const Ref<UiRect>& rect : RectTransform_UpdateS) rect->RebuildLayout();
}

void M_CardMM::ShowTile(TypeCard typeCard, Node& holder, float scale) const {
  EmptyHolder(holder);
  M_Card& tile = CreateTile(Get_M_Card(typeCard).typeCard, holder, scale);
  // ClickThis checks this flag, so even a click that still arrives would open no window from a
  // copy.
  tile.isCanClick = false;
  tile.node().Get<Button>().SetEnabled(false);
}

M_Card& M_CardMM::CreateTile(TypeCard typeCard, Node& holder, float scale) const {
  auto& tile = Instantiate(tileTemplate, holder).SetLocalScale(Vec3(scale)).Get<M_Card>();
  tile.Init(typeCard);
  return tile;
}

}  // namespace game
