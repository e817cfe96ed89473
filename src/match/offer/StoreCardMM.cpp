/*
 * Fills the row at the bottom with cards and follows what becomes of them. The Show methods for
 * cards empty the row and add faces with PlusCard; UserUseCard and DelCard then lead to
 * FinishCard, which tells the observers that the waiting stage depends on. isProcessShop marks a
 * delivery, in which the row and the list typeCard_forShop shrink together. The reroll button
 * keeps its own state, isShowReroll and pricePeroll, from offer to offer until HideReroll.
 */
#include "match/offer/StoreCardMM.h"

#include "battle/view/CameraMM.h"
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/widgets/Button.h"
#include "framework/hands/HandManager.h"
#include "framework/states/SceneState.h"
#include "framework/states/SceneStateManager.h"
#include "framework/utilities/ListExtensions.h"
#include "match/Draws.h"
#include "match/board/CellMM.h"
#include "match/board/RisingText.h"
#include "match/flow/GameSettingMM.h"

namespace game {

using enum TypeCard;

namespace {

constexpr int kOfferSize = 3;
constexpr int kMostDraws = 30;
constexpr float kExpandChance = 1;
constexpr std::size_t kRememberedCards = 4, kRememberedAfterSale = 1;

constexpr float kRiseFromY = -300;
constexpr float kSlideTime = 0.5f;
constexpr float kHandDelay = 1, kHandTime = 1.2f;

constexpr TypeCard kTutorialOffers[][kOfferSize] = {
    {Human_Unit_Archer, Human_Unit_Knight, Human_Unit_Soldier},
    {Human_Build_Barrack, Human_Build_Blacksmith, Human_Build_Tower},
    {Human_Base_Castle, Human_Better_SteelCoat, Human_Better_WildCard}};

void KeepNewest(std::vector<TypeCard>& cards, std::size_t count) {
  // The newest cards are at the back: from five cards a count of 4 drops the first. The size test
  // keeps the iterator from passing the beginning.
  if (cards.size() > count) cards.erase(cards.begin(), cards.end() - static_cast<std::ptrdiff_t>(count));
}

Node& SlotOf(const UI_Card& face) { return *face.node().Parent(); }

}  // namespace

void StoreCardMM::Init() {
  mySceneState = node().GetBelow<SceneState>();
  RT_Bottom = TFM_Bottom->Get<UiRect>();
  EmptyRow();
  rerollPrice.Init(*textPriceRerrol, &gobRerrol->GetBelow<CanvasGroup>());
  gobRerrol->GetBelow<Button>().onClick.Add(*this, [this] { ClickReroll(); });
  gobRerrol->SetActive(false);
  useAllYourCards->SetActive(false);
}

void StoreCardMM::ShowStore() {
  // A reroll comes through here with the store already open; a second push would not be matched by
  // the one Pop in HideStore.
  if (!mySceneState->IsVisible()) sceneStateManager->Push(*mySceneState);
  EmptyRow();
}

void StoreCardMM::HideStore() {
  EmptyRow();
  HideReroll();
  isProcessShop = false;
  useAllYourCards->SetActive(false);
  sceneStateManager->Pop(*mySceneState);
  handManager->SliderEnd();
}

void StoreCardMM::EmptyRow() {
  TFM_Bottom->DestroyChildren();
  // Otherwise the button could appear for a row that is gone.
  rerollTimer.Kill();
}

UI_Card& StoreCardMM::PlusCard(const CardTable& cardTable, bool isAnim) {
  UI_Card& face = UI_Card::Create(cardTable, Instantiate(PlaceForStore, *TFM_Bottom), true);
  face.node().SetLocalScale(Vec3(kFaceScale));
  if (isAnim) tween::AnchoredMoveY(*face.RT, face.RT->AnchoredPosition().y, kSlideTime).From(kRiseFromY);
  RT_Bottom->RebuildLayout();
  return face;
}

TypeFraction StoreCardMM::StageFraction() const {
  return At(gameSettingMM->allTypeEtapS_Fraction, gameSettingMM->nEtap012);
}

void StoreCardMM::ShowOnlyBase() {
  ShowStore();
  HideReroll();
  const UI_Card& face = PlusCard(cardSaver->Get_BaseCardTable(StageFraction()), true);
  if (!gameSettingMM->isTutorial) return;
  tween::DelayedCall(
      face, kHandDelay, [this, &face] { PointTheWay(face); }, TimeBase::Unscaled)
      .OwnedBy(*this);
}

void StoreCardMM::PointTheWay(const UI_Card& face) {
  // The card may have been played during the delay.
  if (face.node().IsDoomed()) return;
  const Vec2 cell = cameraMM->cameraMain->WorldToScreen(cellMM->TFM_cellForTutorial->Position());
  handManager->SliderPixel(Vec2(face.node().Position()), cell, kHandTime);
}

void StoreCardMM::ShowOneCard(TypeCard typeCard, bool isAnim) {
  ShowStore();
  HideReroll();
  PlusCard(cardSaver->Get_CardTable(typeCard), isAnim);
}

void StoreCardMM::ShowThreeCard() {
  ShowStore();
  // The price is read when the timer fires, after the cards have slid in.
  rerollTimer = tween::DelayedCall(
      *this, kSlideTime, [this] { ShowReroll(pricePeroll); }, TimeBase::Unscaled);

  if (!gameSettingMM->isTutorial || TUTORIAL_nomerShow > std::ssize(kTutorialOffers))
    return OfferRandomCards();
  // The counter is based on 1: values 1 to 3 pick the three offers and 4 leads to random ones.
  // Rerolls use up offers too.
  for (const TypeCard card : kTutorialOffers[TUTORIAL_nomerShow++ - 1])
    PlusCard(cardSaver->Get_CardTable(card), true);
}

void StoreCardMM::OfferRandomCards() {
  listTypeCard_BUF.clear();
  // The law's bool adds one card, making 4 instead of 3.
  for (int count = kOfferSize + gameSettingMM->HoldsLaw(true, TypeLaw::All_Gambling); count > 0; --count) {
    const CardTable* card = DrawUntil(
        kMostDraws, [this] { return DrawCard(); },
        [this](const CardTable* drawn) { return IsWelcome(*drawn); });
    // Remembered at once, so that IsWelcome turns down a repeat within this offer.
    listTypeCard_BUF.push_back(card->typeCard);
    PlusCard(*card, true);
  }
}

const CardTable* StoreCardMM::DrawCard() const {
  // The regular card is drawn first and may then be swapped for Additional_Expand, which can thus
  // turn up whatever the stage's fraction.
  const CardTable* card = Rand::List(cardSaver->Get_CardTableS(StageFraction()));
  return Rand::Bool(kExpandChance) ? &cardSaver->Get_CardTable(Additional_Expand) : card;
}

bool StoreCardMM::IsWelcome(const CardTable& card) const {
  return !std::ranges::count(listTypeCard_BUF, card.typeCard) &&
         !std::ranges::count(listLastUseCard, card.typeCard) && !gameSettingMM->IsForeignBase(card);
}

void StoreCardMM::ShowFromShop() {
  ShowStore();
  HideReroll();
  isProcessShop = true;
  useAllYourCards->SetActive(gameSettingMM->typeCard_forShop.size() > 1);
  for (const TypeCard card : gameSettingMM->typeCard_forShop) PlusCard(cardSaver->Get_CardTable(card), false);
}

void StoreCardMM::ShowReroll(int newPricePeroll) {
  const bool isFree = gameSettingMM->countFreeReroll > 0;
  isShowReroll = true;
  gobRerrol->SetActive(true);
  gobHorPrice->SetActive(!isFree);
  gobHorFree->SetActive(isFree);
  if (isFree) {
    textFreeRerrol->SetText(Format("{0}", gameSettingMM->countFreeReroll));
    rerollPrice.SetAffordable(true);
  } else {
    pricePeroll = newPricePeroll;
    rerollPrice.Show(pricePeroll, *dataMainManager);
  }
}

void StoreCardMM::HideReroll() {
  isShowReroll = false;
  gobRerrol->SetActive(false);
  // The price falls back to the first step here, so a new visit does not go on from the last one's
  // 30.
  pricePeroll = kPriceStep;
}

void StoreCardMM::ClickReroll() {
  if (!isShowReroll) return;
  if (gameSettingMM->countFreeReroll > 0) {
    --gameSettingMM->countFreeReroll;
    // ShowReroll is given this plus one step, so the first paid reroll after the free ones costs
    // 10 again; paid ones go 10, 20, 30.
    pricePeroll = 0;
  } else if (!TryPayGold(*dataMainManager, pricePeroll)) {
    return;
  }
  ShowReroll(pricePeroll + kPriceStep);
  ShowThreeCard();
}

void StoreCardMM::Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&, const DataMainValue&) {
  // Passing the present price only refreshes whether it can be afforded.
  if (key == DataMainPeremen::Game_Gold && isShowReroll) ShowReroll(pricePeroll);
}

void StoreCardMM::UserUseCard(UI_Card& uiCard, CellOne& cellOne) {
  listLastUseCard.push_back(uiCard.typeCard);
  KeepNewest(listLastUseCard, kRememberedCards);
  if (uiCard.typeCard == Elf_Better_Clone) return ReplaceClone(uiCard, cellOne.Get_cardTableActiv().typeCard);
  FinishCard(uiCard);
}

void StoreCardMM::DelCard(UI_Card& uiCard) {
  // The sold card itself is not added, and of the last 4 played only the newest stays barred from
  // offers.
  KeepNewest(listLastUseCard, kRememberedAfterSale);
  dataMainManager->PlusDataMain(DataMainPeremen::Game_Gold, kSalePrice, false);
  RaiseText(*uiFlyManager, TypeUIFly::GoldText, cellMM->GOB_DemolitionYard->Position(),
            Format("+{0}", kSalePrice));
  FinishCard(uiCard);
}

// Nobody is told: the stage goes on until the copy is played too.
void StoreCardMM::ReplaceClone(UI_Card& clone, TypeCard copy) {
  if (!isProcessShop) return ShowOneCard(copy, false);
  std::vector<TypeCard>& delivery = gameSettingMM->typeCard_forShop;
  // The copy takes the clone's place in the list too, so DeliverCards goes on waiting for it.
  delivery = ArrayExtensions::Add(ArrayExtensions::Remove(delivery, Elf_Better_Clone), copy);
  SlotOf(clone).Destroy();
  SlotOf(PlusCard(cardSaver->Get_CardTable(copy), false)).SetSiblingIndex(SlotOf(clone).SiblingIndex());
}

void StoreCardMM::FinishCard(UI_Card& uiCard) {
  if (isProcessShop) {
    std::vector<TypeCard>& delivery = gameSettingMM->typeCard_forShop;
    delivery = ArrayExtensions::Remove(delivery, uiCard.typeCard);
    // The last card needs no gap closed, since DeliverCards then empties the row with HideStore.
    if (!delivery.empty()) CloseGapOf(uiCard);
  }
  OnUserUseCard.Notify(uiCard);
}

// The face goes at once, but its slot stays for half a second and shrinks, so that the other cards
// glide together. At least one other slot must remain, or the row's width would be divided by 0;
// FinishCard calls this only while cards are left to deliver.
void StoreCardMM::CloseGapOf(UI_Card& uiCard) {
  uiCard.node().SetActive(false);
  UiRect& slot = SlotOf(uiCard).Get<UiRect>();
  // At this width the slot's share of the row is exactly nothing.
  const float width = kSlotWidth - RT_Bottom->Size().x / static_cast<float>(TFM_Bottom->ChildCount() - 1);
  tween::SizeDelta(slot, {width, slot.SizeDelta().y}, kSlideTime).OnComplete([&slot] {
    slot.node().Destroy();
  });
}

}  // namespace game
