// What the law and shop windows share: an offer that is drawn when the window opens, and a button that
// draws it again for match gold, at a price that rises with every use.
#pragma once

#include "engine/ui/widgets/Button.h"
#include "framework/windows/AbstractWind.h"
#include "match/offer/PriceTag.h"

namespace game {

class GameSettingMM;

class RerollWind : public AbstractWind, public IOnChangeDataMain {
 public:
  Ref<Button> burRerrol;
  Ref<Text> TextPriceRerrol;

  void ClickRerrol();
  void SetReroll(int new_priceReroll);

  void OnCreate() override;
  void OnEnable() override { Observe(dataMainManager->OnChangeDataMain); }
  void Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&, const DataMainValue&) override;

 protected:
  // For each place in the offer.
  static constexpr int kMostDraws = 10;

  virtual void DrawOffer() = 0;
  // After every change of the gold.
  virtual void ShowPrices() { SetReroll(priceReroll); }
  void OnOpenWind() override;
  void OnCloseWind() override {}

  Inject<GameSettingMM> gameSettingMM{this};
  Inject<IDataMainManager> dataMainManager{this};

 private:
  PriceTag rerollPrice;
  int priceReroll = kPriceStep;
};

}  // namespace game
