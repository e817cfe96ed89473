// The row of cards from which the player drags one onto the board. The turn loop asks it for a stage's
// offer; the card drag tells it what became of a card, and it passes that on to its observers.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "engine/tween/Tween.h"
#include "framework/services/AbstractService.h"
#include "match/offer/PriceTag.h"
#include "match/offer/UI_Card.h"

namespace Kernova {
class IHandManager;
class ISceneStateManager;
class IUIFlyManager;
class SceneState;
}  // namespace Kernova

namespace game {

class CameraMM;
class CellMM;
class CellOne;
class GameSettingMM;

// A card was played or sold.
struct IOnUserUseCard : Observer<IOnUserUseCard, UI_Card&> {};

class StoreCardMM : public AbstractService<StoreCardMM>, public IOnChangeDataMain {
 public:
  // The row shares its width evenly among slots this narrow; closing a gap relies on it.
  static constexpr float kSlotWidth = 2;
  static constexpr float kFaceScale = 0.9f;
  static constexpr int kSalePrice = 9;

  ObserverList<IOnUserUseCard> OnUserUseCard;

  // A hint, shown while several delivered cards wait.
  Ref<Node> useAllYourCards;
  // Each card lies in a slot of its own in the row.
  Template PlaceForStore;
  Ref<Node> TFM_Bottom;
  // The reroll control, and its priced and free looks.
  Ref<Node> gobRerrol, gobHorPrice, gobHorFree;
  Ref<Text> textPriceRerrol, textFreeRerrol;

  void Init();

  void ShowOnlyBase();
  // Four under the law Gambling.
  void ShowThreeCard();
  void ShowOneCard(TypeCard typeCard, bool isAnim);
  // Every card that was bought or granted.
  void ShowFromShop();
  void HideStore();
  void ClickReroll();

  // The cell has already taken the card.
  void UserUseCard(UI_Card& uiCard, CellOne& cellOne);
  void DelCard(UI_Card& uiCard);

  void OnEnable() override { Observe(dataMainManager->OnChangeDataMain); }
  void Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&, const DataMainValue&) override;

 private:
  // Both leave the row empty.
  void ShowStore();
  void EmptyRow();
  UI_Card& PlusCard(const CardTable& cardTable, bool isAnim);
  void ShowReroll(int newPricePeroll);
  void HideReroll();

  TypeFraction StageFraction() const;
  void OfferRandomCards();
  const CardTable* DrawCard() const;
  bool IsWelcome(const CardTable& card) const;
  void PointTheWay(const UI_Card& face);

  void ReplaceClone(UI_Card& clone, TypeCard copy);
  void FinishCard(UI_Card& uiCard);
  void CloseGapOf(UI_Card& uiCard);

  Inject<CardSaver> cardSaver{this};
  Inject<GameSettingMM> gameSettingMM{this};
  Inject<ISceneStateManager> sceneStateManager{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<IHandManager> handManager{this};
  Inject<CameraMM> cameraMM{this};
  Inject<CellMM> cellMM{this};
  Inject<IUIFlyManager> uiFlyManager{this};
  Ref<SceneState> mySceneState;
  Ref<UiRect> RT_Bottom;

  PriceTag rerollPrice;
  int pricePeroll = kPriceStep;
  bool isShowReroll = false;
  Tween rerollTimer;
  bool isProcessShop = false;
  // Oldest first. Random offers avoid them.
  std::vector<TypeCard> listLastUseCard;
  // The random offer being drawn.
  std::vector<TypeCard> listTypeCard_BUF;
  int TUTORIAL_nomerShow = 1;
};

}  // namespace game
