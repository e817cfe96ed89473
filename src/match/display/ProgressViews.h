// Small components that mirror one value of the progress store: as a text, an avatar or a row of hearts.
// They change nothing, and work in any scene.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "framework/services/AbstractBehaviour.h"

namespace game {

class ConfigMM;

// Shows its key's value when it is enabled, when it starts and after every change.
class ProgressView : public AbstractBehaviour, public IOnChangeDataMain {
 public:
  explicit ProgressView(DataMainPeremen key) : dataMainPeremen(key) {}

  DataMainPeremen dataMainPeremen;

  void UPDATE_UI() { Show(dataMainManager->GetDataMain(dataMainPeremen)); }

  void OnEnable() override;
  void OnStart() override { UPDATE_UI(); }
  void Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&, const DataMainValue&) override;

 private:
  virtual void Show(const DataMainValue& value) = 0;

  Inject<IDataMainManager> dataMainManager{this};
};

// In the first text on or below its node, as it is.
class UI_tmp : public ProgressView {
 public:
  using ProgressView::ProgressView;

 private:
  void Show(const DataMainValue& value) override;
};

// In the first image on or below its node.
class UI_ShowAvatar : public ProgressView {
 public:
  explicit UI_ShowAvatar(DataMainPeremen key = DataMainPeremen::Meta_AvataindexActiv) : ProgressView(key) {}

 private:
  void Show(const DataMainValue& value) override;

  Inject<ConfigMM> configMM{this};
};

class UI_ShowAvatarEnemy : public UI_ShowAvatar {
 public:
  UI_ShowAvatarEnemy() : UI_ShowAvatar(DataMainPeremen::BUF_Enemy_AvataindexActiv) {}
};

// The heart that was just lost shrinks away.
class UI_Heart : public ProgressView {
 public:
  explicit UI_Heart(DataMainPeremen key = DataMainPeremen::GameHeart_my) : ProgressView(key) {}

  std::vector<Ref<Node>> GOB_HeartS;

 private:
  void Show(const DataMainValue& value) override;

  int last_countGameHeart = 100;
};

// Writes the player's level into the text on its node, once.
class UI_nLevel : public AbstractBehaviour {
 public:
  void OnStart() override;

 private:
  Inject<IDataMainManager> dataMainManager{this};
};

// These three only name the parts of a panel.
struct UI_topHP_my : AbstractBehaviour {
  Ref<Text> textHP;
  Ref<Slider> sliderHP;
};

struct UI_topHP_enemy : AbstractBehaviour {
  Ref<Text> textHP;
  Ref<Slider> sliderHP;
};

struct UI_Store_1 : Component {
  Ref<Text> textCoin, textCoinDop, priceReroll;
  Ref<Button> buttonReroll;
  std::vector<Ref<Node>> placeForCard;
};

}  // namespace game
