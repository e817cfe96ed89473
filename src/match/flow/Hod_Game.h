// The match as the player lives it: the turn state that walks the stages, waits in each for what the
// player must do, and leads both sides through the battles until one of them has no heart left.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "framework/overlays/notices/UIJustManager.h"
#include "framework/turns/Hod.h"
#include "framework/windows/WindManager.h"
#include "match/flow/Stages.h"
#include "match/offer/StoreCardMM.h"

namespace game {

class BuildMM;
class EnemyMM;
class InfoDamageMM;
class ShkalaMM;
class UnitMM;

class Hod_Game : public Hod, public IOnUserUseCard {
 public:
  bool isFirst() const override { return false; }
  bool isPlayGame() const override { return true; }
  void Enter() override;
  void Exit() override;
  void Dispose() override {}
  void TrySwichHod(const std::type_info&) override {}

  void OnEnable() override { Observe(storeCardMM->OnUserUseCard); }
  void Do(On<IOnUserUseCard>, UI_Card&) override { IS_USER_USE_CARD = true; }

 private:
  Task ProcessGame();
  Task PlayStage(TypeEtap stage);
  Task ProcessGame_Start();
  Task ProcessGame_Card();
  Task ProcessGame_More();
  Task ProcessGame_Law();
  Task ProcessGame_Shop();
  Task ProcessGame_Battle();

  Task WaitForOneCard();
  Task ShowUntilClosed(TypeWind window);
  Task DeliverCards();

  Task MeetOpponent();
  Task LineUp();
  Task Fight();
  Task ShowBattleResult(bool isWon);
  Task ReturnToBoard();
  void EndMatch(bool isWon);

  Inject<IWindManager> windManager{this};
  Inject<ShkalaMM> shkalaMM{this};
  Inject<StoreCardMM> storeCardMM{this};
  Inject<GameSettingMM> gameSettingMM{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<CellMM> cellMM{this};
  Inject<EnemyMM> enemyMM{this};
  Inject<CameraMM> cameraMM{this};
  Inject<UnitMM> unitMM{this};
  Inject<BuildMM> buildMM{this};
  Inject<InfoDamageMM> infoDamageMM{this};
  Inject<IUIJustManager> uiJustManager{this};
  CancellationSource cts;
  bool IS_USER_USE_CARD = false;
};

}  // namespace game
