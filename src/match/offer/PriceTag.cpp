/*
 * Tests a price against Game_Gold in two places, to pay it and to show it, by the same rule: 10
 * gold is enough for a price of 10. A tag that looks payable can therefore be paid until the gold
 * changes.
 */
#include "match/offer/PriceTag.h"

#include "engine/base/Format.h"

namespace game {

constexpr float kUnaffordableOpacity = 0.4f;

bool TryPayGold(IDataMainManager& progress, int price) {
  if (progress.Get<int>(DataMainPeremen::Game_Gold) < price) return false;
  progress.MinusDataMain(DataMainPeremen::Game_Gold, price, false);
  return true;
}

void PriceTag::Init(Text& priceText, CanvasGroup* buttonGroup) {
  text = priceText;
  group = buttonGroup;
  // Read once, so Init must not run while the text is red.
  affordableColor = priceText.GetColor();
}

void PriceTag::Show(int price, const IDataMainManager& progress) {
  text->SetText(Format("{0}", price));
  text->rect().RebuildLayout();
  SetAffordable(progress.Get<int>(DataMainPeremen::Game_Gold) >= price);
}

void PriceTag::SetAffordable(bool isAffordable) {
  text->SetColor(isAffordable ? affordableColor : kRed);
  if (group) group->opacity = isAffordable ? 1 : kUnaffordableOpacity;
}

}  // namespace game
