// The controller of the menu scene. It switches the tabs, starts the post-match director, and takes the
// fee when the player enters an arena. Without the start-up scene behind it, it only goes back there.
#pragma once

#include "data/arenas/DataArenaMM.h"
#include "data/config/ConfigMM.h"
#include "framework/scenes/SceneManager.h"
#include "framework/windows/WindManager.h"
#include "menu/tabs/M_Bottom.h"

namespace game {

class M_ActMM;

class MetaMM : public AbstractService<MetaMM> {
 public:
  // The top bar and the tab bar, which are drawn above the open tab.
  Ref<SceneState> sceneStateMain;

  void OpenVkladka(TypeMetaVkladka typeMetaVkladka);
  // The caller has made sure that the arena is open and the fee can be paid.
  void StartGame(int numberArena);

  void OnCreate() override;
  void OnStart() override;

 private:
  void OpenPageOf(TypeMetaVkladka typeMetaVkladka);

  Inject<IWindManager> windManager{this};
  Inject<ISceneStateManager> sceneStateManager{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<ISceneManager> sceneManager{this};
  Inject<ConfigMM> configMM{this};
  Inject<M_ActMM> m_ActMM{this};
  Inject<DataArenaMM> dataArenaMM{this};
  Ref<M_Bottom> m_Bottom;
  std::vector<TypeWind> allTypeWind;
};

}  // namespace game
