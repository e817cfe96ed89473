// The logic of the start-up scene, through which every run and every way back from a match passes. It
// refills what a match starts from and goes on to the menu, or to the tutorial match while that is owed.
#pragma once

#include "data/config/ConfigMM.h"
#include "data/progress/IDataMainManager.h"
#include "framework/scenes/SceneManager.h"

namespace game {

class SceneBegin_C : public AbstractBehaviour {
 public:
  void OnStart() override;

 private:
  void LoadScene(bool adConsent, bool trackingConsent);
  void GO();
  void EnterTutorial();

  Inject<ISceneManager> sceneManager{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<ConfigMM> configMM{this};
};

}  // namespace game
