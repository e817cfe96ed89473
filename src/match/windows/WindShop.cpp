/*
 * Offers random cards from the shop stock and sells them for match gold. A click on a ShopOne is
 * passed up to the window, which takes the payment, marks the place as sold and queues the card in
 * typeCard_forShop. One card price holds for all places and goes up with each purchase; a reroll
 * fills the places again but leaves that price as it is.
 */
#include "match/windows/WindShop.h"

#include "framework/utilities/Rand.h"
#include "match/Draws.h"
#include "match/flow/GameSettingMM.h"
#include "match/offer/UI_Card.h"
#include "match/windows/PopIn.h"

namespace game {

constexpr float kSoldOutOpacity = 0.15f;

void ShopOne::OnCreate() {
  price.Init(*textPrice);
  canvasGroup = node().Get<CanvasGroup>();
  node().Get<Button>().onClick.Add(*this, [this] { ButClick(); });
}

void ShopOne::SetCard(TypeCard typeCard) {
  canvasGroup->opacity = 1;
  isClickeable = true;
  typeCardACTIV = typeCard;
  // Without this the new card would be added beside the one from the last draw.
  TMP_placeCard->DestroyChildren();
  UI_Card::Create(cardSaver->Get_CardTable(typeCard), *TMP_placeCard);
}

void ShopOne::SetUnClickeble() {
  isClickeable = false;
  canvasGroup->opacity = kSoldOutOpacity;
}

void ShopOne::ButClick() {
  if (isClickeable) node().GetAbove<WindShop>().UserClickShopOne(*this);
}

void WindShop::OnOpenWind() {
  // Set before the base opens, because that call draws the offer and puts this price on every tag.
  priceCard = kPriceStep;
  RerollWind::OnOpenWind();
}

void WindShop::SetRandCARD() {
  const std::vector<const CardTable*> stock = gameSettingMM->ShopStock();
  std::vector<const CardTable*> onOffer;
  const auto isWelcome = [&](const CardTable* card) {
    return !card->isBase && !std::ranges::count(onOffer, card);
  };
  for (const Ref<ShopOne>& slot : ShopOneS) {
    onOffer.push_back(DrawUntil(
        kMostDraws, [&] { return Rand::List(stock); }, isWelcome));
    slot->SetCard(onOffer.back()->typeCard);
    slot->SetPrice(priceCard);
    PopIn(slot->node());
  }
}

void WindShop::ShowPrices() {
  RerollWind::ShowPrices();
  for (const Ref<ShopOne>& slot : ShopOneS) slot->SetPrice(priceCard);
}

void WindShop::UserClickShopOne(ShopOne& shopOne) {
  if (!TryPayGold(*dataMainManager, priceCard)) return;
  shopOne.SetUnClickeble();
  // The first card costs one step and the second two, until the window opens again. The tags are
  // refreshed after the raise, so that they show what the next card costs.
  priceCard += kPriceStep;
  ShowPrices();
  gameSettingMM->typeCard_forShop.push_back(shopOne.typeCardACTIV);
}

}  // namespace game
