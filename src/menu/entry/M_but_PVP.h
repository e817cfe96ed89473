// The play button. It shows the fee of the arena in view, pulses while that arena can be entered, and
// hands a tap on to MetaMM.
#pragma once

#include "menu/arenas/M_ArenaMM.h"
#include "menu/tabs/MetaMM.h"

namespace game {

class M_but_PVP : public AbstractBehaviour, public IOnChangeArana, public IOnChangeDataMain {
 public:
  Ref<CanvasGroup> CanvasGroup_fee, CanvasGroup_notfee;
  Ref<Text> textPrice;
  Ref<Button> buttonThis;

  void ClickPVP();
  void UpdateButton(int indexArena);
  // For the page it showed last, if any.
  void UpdateButton();

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override { pulseTween.Kill(); }
  void Do(On<IOnChangeArana>, int indexArena, bool) override { UpdateButton(indexArena); }
  void Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&, const DataMainValue&) override;

 private:
  int Gems() const { return dataMainManager->Get<int>(DataMainPeremen::Meta_Gem); }
  void SetPulsing(bool isPulsing);

  Inject<M_ArenaMM> m_AranaMM{this};
  Inject<MetaMM> metaMM{this};
  Inject<DataArenaMM> dataArenaMM{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<IVibroManager> vibroManager{this};
  Tween pulseTween;
  int indexArenaCurent = -1;
};

}  // namespace game
