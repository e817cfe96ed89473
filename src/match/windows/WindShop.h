// The window of a shop stage. It sells cards of every fraction in play, each dearer than the last; what
// is bought waits in the match settings until the player closes the window.
#pragma once

#include "data/savers/CardSaver.h"
#include "match/windows/RerollWind.h"

namespace game {

// One card on sale. It stands on the node of its button and canvas group, below the window.
class ShopOne : public AbstractBehaviour {
 public:
  Ref<Node> TMP_placeCard;
  Ref<Text> textPrice;
  TypeCard typeCardACTIV = TypeCard::not_;

  void SetCard(TypeCard typeCard);
  void SetPrice(int cost) { price.Show(cost, *dataMainManager); }
  // Sold out until the next reroll.
  void SetUnClickeble();
  void ButClick();

  void OnCreate() override;

 private:
  Inject<CardSaver> cardSaver{this};
  Inject<IDataMainManager> dataMainManager{this};
  Ref<CanvasGroup> canvasGroup;
  PriceTag price;
  bool isClickeable = true;
};

class WindShop : public RerollWind {
 public:
  std::vector<Ref<ShopOne>> ShopOneS;

  void SetRandCARD();
  void UserClickShopOne(ShopOne& shopOne);

 private:
  void OnOpenWind() override;
  void DrawOffer() override { SetRandCARD(); }
  void ShowPrices() override;

  int priceCard = kPriceStep;
};

}  // namespace game
