// The two health bars of a battle. The turn loop sends it the phase as a whole number; what the armies
// have when the fight begins is a full bar.
#pragma once

#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "framework/windows/AbstractWind.h"

namespace game {

class UnitMM;

class UI_WindProcessBattle : public AbstractWind {
 public:
  static constexpr int kNoPhase = -1, kLiningUp = 1, kFighting = 2;

  Ref<Slider> sliderMy, sliderEnemy;
  Ref<Text> textMy, textEnemy;

  static std::string HealthText(float health);

  using AbstractWind::UpdateParam;
  void UpdateParam(int int1, int indexParam) override;

 private:
  struct Totals {
    float my = 0, enemy = 0;
  };

  void OnOpenWind() override;
  void OnCloseWind() override { cts.Cancel(); }
  Task Refresh();
  Totals ShowTotals();

  Inject<UnitMM> unitMM{this};
  int indexEtap = kNoPhase;
  CancellationSource cts;
};

}  // namespace game
