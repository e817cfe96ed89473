// The last steps into a match, once the fee is paid: the search window, which waits a while and loads
// the match, the arena art that it shows, and the window that stands in for it without a network.
#pragma once

#include "framework/scenes/SceneManager.h"
#include "framework/windows/WindManager.h"
#include "menu/arenas/M_ArenaMM.h"

namespace game {

class M_Wind_FindOpponent : public WindStd {
  void OnOpenWind() override;

  Inject<IDataMainManager> dataMainManager{this};
  Inject<ISceneManager> sceneManager{this};
  Inject<IWindManager> windManager{this};
};

class M_FindOpp : public AbstractBehaviour, public IOnStateActivate {
 public:
  Ref<Text> textArena;
  Ref<Image> imageMain;
  ArenaLooks Grandient;

  void OnEnable() override { Observe(sceneState->OnActivate); }
  void Do(On<IOnStateActivate>) override;

 private:
  Inject<ISceneState> sceneState{this};
  Inject<M_ArenaMM> m_ArenaMM{this};
  Inject<DataArenaMM> dataArenaMM{this};
};

class M_Wind_NoInter : public AbstractWind {
  void OnOpenWind() override { NoInter().Forget(); }
  void OnCloseWind() override { cts.Cancel(); }
  Task NoInter();

  Inject<IWindManager> windManager{this};
  CancellationSource cts;
};

}  // namespace game
