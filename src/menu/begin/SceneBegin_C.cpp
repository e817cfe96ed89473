#include "menu/begin/SceneBegin_C.h"

#include "data/Scenes.h"
#include "engine/runtime/Runtime.h"

namespace game {

using enum DataMainPeremen;

void SceneBegin_C::OnStart() {
  TheRuntime().platform().publisher().WhenReady(*this, std::bind_front(&SceneBegin_C::LoadScene, this));
}

void SceneBegin_C::LoadScene(bool, bool) { GO(); }

void SceneBegin_C::GO() {
  constexpr int kHearts = 5;
  configMM->PROGRAM_isInit = true;
  dataMainManager->SetDataMain(Game_Gold, 0, false);
  dataMainManager->SetDataMain(GameHeart_my, kHearts, false);
  dataMainManager->SetDataMain(GameHeart_enemy, kHearts, false);
  if (dataMainManager->Get<bool>(isTutorialNeed)) return EnterTutorial();
  sceneManager->LoadSceneAsync(kMenuScene);
}

void SceneBegin_C::EnterTutorial() {
  dataMainManager->SetDataMain(GAME_numberArena, 1, false);
  for (const DataMainPeremen flag :
       {GAME_isPlayStart, GAME_isPlayEnd, GAME_isHaveReward_win, GAME_isHaveReward_loss}) {
    dataMainManager->SetDataMain(flag, false, false);
  }
  dataMainManager->Save();
  sceneManager->LoadSceneAsync(kMatchScene);
}

}  // namespace game
