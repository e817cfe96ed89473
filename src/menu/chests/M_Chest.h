// One chest place: empty, closed, unlocking or ready. It counts an unlocking chest down from the saved
// start time, so the time passes while the game is closed too.
#pragma once

#include "framework/overlays/fly/UIFlyManager.h"
#include "framework/windows/WindManager.h"
#include "menu/chests/ChestRules.h"
#include "menu/common/Showing.h"

namespace game {

class M_ChestMM;

class M_Chest : public Component {
 public:
  Ref<Node> GOB_Empty, GOB_Closed, GOB_Time, GOB_needOpen;
  std::vector<Ref<Text>> textLVL;
  // A chest that flies in lands on the first.
  std::vector<Ref<Image>> imageChest;
  Ref<Text> Closed_time, Time_time, Time_key;

  void Init(int indexPlace1) { indexPlace = indexPlace1; }
  void Set_Update(bool isAnim);
  void UpdateMainInfo(int lvlChest);
  void ClickButton();

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override { wobbleTween.Kill(); }

 private:
  ChestPlaceSave& chestPlaceSave() const { return PlaceAt(*dataChestMM, indexPlace); }
  void Show(const Ref<Node>& display) { ShowOnly(display, {GOB_Empty, GOB_Closed, GOB_Time, GOB_needOpen}); }
  void FlyIn(int lvlChest);
  void ShowClosed(int lvlChest);
  void ShowUnlocking(int lvlChest);
  void ShowReady(int lvlChest);
  void CountDown(ChestPlaceSave& place);

  Inject<DataChestMM> dataChestMM{this};
  Inject<IWindManager> windManager{this};
  Inject<M_ChestMM> m_ChestMM{this};
  Inject<IUIFlyManager> uiFlyManager{this};
  int indexPlace = 0;
  Tween wobbleTween;
  bool isHaveChest_LAST = false;
  float timeNext = 0;
};

}  // namespace game
