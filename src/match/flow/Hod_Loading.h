// The first turn state of the match scene. It marks the match as started, sets the services up in their
// order and hands over to Hod_Game. A run that has no match to play is sent back to the start-up scene.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/turns/Hod.h"

namespace game {

class AttackMM;
class BuildMM;
class CameraMM;
class CellMM;
class ConfigMM;
class DataArenaMM;
class EnemyMM;
class GameSettingMM;
class InfoDamageMM;
class ShkalaMM;
class StoreCardMM;
class UnitMM;

class Hod_Loading : public Hod {
 public:
  bool isFirst() const override { return true; }
  bool isPlayGame() const override { return false; }
  void Enter() override;
  void Exit() override {}
  void Dispose() override {}
  void TrySwichHod(const std::type_info&) override {}

 private:
  bool HasMatchToPlay() const;
  void InitServices();
  void StartPlaying();

  Inject<IDataMainManager> dataMainManager{this};
  Inject<ISceneManager> sceneManager{this};
  Inject<ConfigMM> configMM{this};
  Inject<DataArenaMM> dataArenaMM{this};
  Inject<GameSettingMM> gameSettingMM{this};
  Inject<CameraMM> cameraMM{this};
  Inject<CellMM> cellMM{this};
  Inject<StoreCardMM> storeCardMM{this};
  Inject<ShkalaMM> shkalaMM{this};
  Inject<UnitMM> unitMM{this};
  Inject<AttackMM> attackMM{this};
  Inject<BuildMM> buildMM{this};
  Inject<EnemyMM> enemyMM{this};
  Inject<InfoDamageMM> infoDamageMM{this};
};

}  // namespace game
