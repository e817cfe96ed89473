/*
 * Runs the paid redraw shared by its subclasses: opening the window sets the first price and calls
 * DrawOffer, and each paid click raises the price and calls it again.
 */
#include "match/windows/RerollWind.h"

namespace game {

void RerollWind::OnCreate() {
  rerollPrice.Init(*TextPriceRerrol, &burRerrol->node().GetBelow<CanvasGroup>());
  burRerrol->onClick.Add(*this, [this] { ClickRerrol(); });
}

void RerollWind::OnOpenWind() {
  SetReroll(kPriceStep);
  DrawOffer();
}

void RerollWind::ClickRerrol() {
  // A failed payment leaves both the price and the offer as they were.
  if (!TryPayGold(*dataMainManager, priceReroll)) return;
  SetReroll(priceReroll + kPriceStep);
  DrawOffer();
}

void RerollWind::SetReroll(int new_priceReroll) {
  priceReroll = new_priceReroll;
  rerollPrice.Show(priceReroll, *dataMainManager);
}

void RerollWind::Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&, const DataMainValue&) {
  if (key == DataMainPeremen::Game_Gold) ShowPrices();
}

}  // namespace game
