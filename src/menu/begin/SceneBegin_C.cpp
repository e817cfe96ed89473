#include "menu/begin/SceneBegin_C.h"

#include "data/Scenes.h"
#include "data/files/SaveJournal.h"
#include "data/progress/HandOver.h"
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

// Not before the tutorial's arena is on the disk: a match that the next start cannot see would be lost.
void SceneBegin_C::EnterTutorial() {
  ResetHandOver(*dataMainManager, 1);
  AfterSaving(*this, [this] { sceneManager->LoadSceneAsync(kMatchScene); });
}

}  // namespace game
