// A label that shows the player's coins and follows their changes.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "engine/ui/widgets/Text.h"
#include "framework/services/AbstractBehaviour.h"

namespace Kernova {

// The change event alone would leave the label without a count until the first change, so the
// current value is also read once at the start.
class UI_coin : public AbstractBehaviour, public game::IOnChangeDataMain {
 public:
  Ref<Text> textCoin;

  void OnEnable() override { Observe(dataMainManager->OnChangeDataMain); }
  void OnStart() override { Show(dataMainManager->GetDataMain(kKey)); }
  void Do(On<game::IOnChangeDataMain>, game::DataMainPeremen key, const game::DataMainValue&,
          const game::DataMainValue& newValue) override {
    // The event carries a key, and changes to other data must not reach the label.
    if (key == kKey) Show(newValue);
  }

 private:
  static constexpr auto kKey = game::DataMainPeremen::countCoinLong;

  // The count has to be held as a std::int64_t, the type it is unboxed as.
  void Show(const game::DataMainValue& count) {
    textCoin->SetText(std::to_string(game::Unbox<std::int64_t>(count)));
  }

  Inject<game::IDataMainManager> dataMainManager{this};
};

}  // namespace Kernova
