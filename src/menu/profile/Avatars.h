// The player's picture, and the grid in which it is chosen. Avatars are owned in list order: the next
// one is for sale, and the rest are locked until it is bought.
#pragma once

#include "data/config/ConfigMM.h"
#include "data/progress/IDataMainManager.h"
#include "framework/states/ISceneState.h"
#include "menu/common/Showing.h"

namespace game {

class M_ActMM;

class M_AvatarOne : public Component {
 public:
  static constexpr int priceUnLock = 10;

  Ref<Node> gob_Activ, gob_Avatar, gob_Price, gob_Lock;
  Ref<Image> image_Avatar;
  Ref<Text> tmpPrice;

  void Init(int indexAvatar1);
  void UpdateAvatarOne(int indexActiv, int countOpen);
  void Set_Lock() { Show(gob_Lock); }
  void Set_Price();
  void Set_OK(int indexActiv);
  void ClickThis();

 private:
  void Show(const Ref<Node>& look);
  int Gems() const { return dataMainManager->Get<int>(DataMainPeremen::Meta_Gem); }

  Inject<IDataMainManager> dataMainManager{this};
  Inject<ConfigMM> configMM{this};
  Inject<M_ActMM> m_ActMM{this};
  int indexAvatar = 0;
  bool isPrice = false;
  bool isOK = false;
};

class M_SetAvatar : public AbstractBehaviour, public IOnStateActivate, public IOnChangeDataMain {
 public:
  Template tileTemplate;

  // Makes the tiles, the first time.
  void Init();
  void UpdateAvatarALL();

  void OnEnable() override;
  void Do(On<IOnStateActivate>) override { Refresh(); }
  void Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&, const DataMainValue&) override;

 private:
  void Refresh();

  Inject<ISceneState> sceneState{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<ConfigMM> configMM{this};
  std::vector<Ref<M_AvatarOne>> list_M_AvatarOne;
  bool isInit = false;
};

class M_ShowAvatar : public AbstractBehaviour, public IOnChangeDataMain {
 public:
  Ref<Image> imageAvatar;

  void OnEnable() override { Observe(dataMainManager->OnChangeDataMain); }
  void OnStart() override { Show(); }
  void Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&, const DataMainValue&) override;

 private:
  void Show();

  Inject<IDataMainManager> dataMainManager{this};
  Inject<ConfigMM> configMM{this};
};

}  // namespace game
