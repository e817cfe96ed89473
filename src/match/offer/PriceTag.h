// A price in match gold on a button: red, and the button dimmed, while the player cannot pay it. A part
// of the offer row, of the law and shop windows and of each shop slot.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Text.h"

namespace game {

// What the first reroll or purchase of a visit costs, and what each further one costs more.
inline constexpr int kPriceStep = 10;

// False, and nothing is paid, when the player has too little.
[[nodiscard]] bool TryPayGold(IDataMainManager& progress, int price);

class PriceTag {
 public:
  // The text's present colour is the one for a price that can be paid.
  void Init(Text& priceText, CanvasGroup* buttonGroup = nullptr);
  void Show(int price, const IDataMainManager& progress);
  void SetAffordable(bool isAffordable);

 private:
  Ref<Text> text;
  Ref<CanvasGroup> group;
  Color affordableColor = kBlack;
};

}  // namespace game
