/*
 * Prepares a match between two gates: HasMatchToPlay at the start, which can send the run back to
 * the begin scene, and AfterSaving at the end, which holds StartPlaying until the start mark is
 * saved. In between, Enter sets up the services, which Hod_Game uses from its first moment.
 */
#include "match/flow/Hod_Loading.h"

#include "battle/attacks/AttackMM.h"
#include "battle/buildings/BuildMM.h"
#include "battle/units/UnitMM.h"
#include "battle/view/CameraMM.h"
#include "battle/view/InfoDamageMM.h"
#include "data/Scenes.h"
#include "data/arenas/DataArenaMM.h"
#include "data/config/ConfigMM.h"
#include "data/files/SaveJournal.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "framework/turns/HodManager.h"
#include "match/board/CellMM.h"
#include "match/display/ShkalaMM.h"
#include "match/flow/GameSettingMM.h"
#include "match/flow/Hod_Game.h"
#include "match/offer/StoreCardMM.h"
#include "match/opponent/EnemyMM.h"

namespace game {

using enum DataMainPeremen;

constexpr int kTweenCapacity = 625, kSequenceCapacity = 650;
constexpr float kSettleTime = 0.1f;

void Hod_Loading::Enter() {
  tween::SetCapacity(kTweenCapacity, kSequenceCapacity);
  if (!HasMatchToPlay()) return sceneManager->LoadSceneAsync(kBeginScene);

  // From here on, leaving the app abandons the match.
  dataMainManager->SetDataMain(GAME_isPlayStart, true, true);
  TheRuntime().platform().publisher().LevelStarted(dataMainManager->Get<int>(nLevel));
  InitServices();
  // Play begins once the start mark is on the disk, so that leaving the app does abandon the match.
  tween::DelayedCall(
      *this, kSettleTime, [this] { AfterSaving(*this, [this] { StartPlaying(); }); }, TimeBase::Unscaled);
}

// False unless PROGRAM_isInit is set and at least one arena row carries the saved number; the
// count turns into a bool, 0 being false.
bool Hod_Loading::HasMatchToPlay() const {
  return configMM->PROGRAM_isInit &&
         std::ranges::count(dataArenaMM->Get_arenaTableS(), dataMainManager->Get<int>(GAME_numberArena),
                            &ArenaTable::numberArena);
}

void Hod_Loading::InitServices() {
  gameSettingMM->Init(*hodManager);
  cameraMM->Init();
  cellMM->Init();
  storeCardMM->Init();
  shkalaMM->Init();
  unitMM->Init();
  attackMM->Init();
  buildMM->Init();
  enemyMM->Init();
  infoDamageMM->Init();
}

void Hod_Loading::StartPlaying() {
  // Gold is zeroed before the switch, so that the first stage does not open with the gold of an
  // earlier match.
  dataMainManager->SetDataMain(Game_Gold, 0, false);
  hodManager->SwitchHod<Hod_Game>();
}

}  // namespace game
