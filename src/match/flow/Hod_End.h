// The two final turn states of a match. Each books the result at once, so that leaving the app cannot
// lose it, and then plays its show: a banner, the result window and the way on.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "engine/flow/Task.h"
#include "framework/overlays/notices/UIJustManager.h"
#include "framework/turns/Hod.h"
#include "framework/windows/WindManager.h"

namespace game {

class ConfigManager;

class Hod_End : public Hod {
 public:
  bool isFirst() const override { return false; }
  bool isPlayGame() const override { return true; }
  void Exit() override {}
  void Dispose() override {}
  void TrySwichHod(const std::type_info&) override {}

 protected:
  void BookResult(bool isWin);
  Task PlayShow(TypeUIJust banner, TypeWind result, float revealTime, TypeUIJust wayOn);

 private:
  Inject<IDataMainManager> dataMainManager{this};
  Inject<IUIJustManager> uiJustManager{this};
  Inject<IWindManager> windManager{this};
  Inject<ConfigManager> configManager{this};
};

class Hod_Win : public Hod_End {
 public:
  void Enter() override;
  Task ArenaWin();
};

class Hod_Lost : public Hod_End {
 public:
  void Enter() override;
  Task ArenaLost();
};

}  // namespace game
