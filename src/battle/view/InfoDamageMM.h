// Tells the player, for a while after a battle, how much damage each of their cells has dealt.
// A service of the match scene.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/services/AbstractService.h"

namespace Kernova {
class IUIFollowerManager;
class IWindManager;
}  // namespace Kernova

namespace game {

class CellMM;

class InfoDamageMM : public AbstractService<InfoDamageMM> {
 public:
  void Init() {}
  // They hide by themselves.
  void ShowDamageCell();
  void HideDamageCell();

 private:
  void RemoveLabels();

  Inject<IUIFollowerManager> uiFollowerManager{this};
  Inject<IWindManager> windManager{this};
  Inject<CellMM> cellMM{this};
  // The next battle may zero the cells' counters while their labels still show.
  std::vector<Ref<Node>> labelledCells;
  Tween hiding;
};

}  // namespace game
