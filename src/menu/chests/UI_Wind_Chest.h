// The window of a chest that is closed or unlocking. It shows what the chest may hold, and offers to
// start its timer or, while any timer runs, to open it at once for keys.
#pragma once

#include "menu/chests/M_ChestMM.h"

namespace game {

class UI_Wind_Chest : public WindStd {
 public:
  Ref<Text> textTitle, textGem, textCard, textTime, textKey;
  Ref<Image> imageChest;
  Ref<Button> buttonUnlock, buttonKey;

  void UpdateParam(int indexPlace, int indexParam) override;
  // Serves both buttons.
  void ClickbuttonUnlock();

  void OnStart() override;

 private:
  void OnCloseWind() override { indexPlaceCurent = -1; }
  int Keys() const { return dataMainManager->Get<int>(DataMainPeremen::Meta_key); }

  Inject<DataChestMM> dataChestMM{this};
  Inject<M_ChestMM> m_ChestMM{this};
  Inject<IDataMainManager> dataMainManager{this};
  int indexPlaceCurent = -1;
};

}  // namespace game
