// The buildings of a battle. A service of the match scene: it borrows both sides' buildings from their
// cells, moves the towers into formation and back, and starts and stops their fight.
#pragma once

#include "battle/buildings/BuildOne.h"
#include "framework/services/AbstractService.h"

namespace game {

class CellMM;
class PosBattleTowerMM;

class BuildMM : public AbstractService<BuildMM> {
 public:
  // The centres of each side's towers.
  Ref<Node> TMP_placeEnemyTower, TMP_placeMyTower;

  void Init() {}

  void PodgonovkaForBattle(float time);
  void GoFight();
  // The towers stay where they stand.
  void StopFight();
  void RecoveryAfterBattle();

 private:
  using BuildList = std::vector<Ref<BuildOne>>;

  void Collect(bool isMy, BuildList& all, BuildList& towers);
  void PodgonovkaForBattle_move(BuildList& towers, Vec2 placePos, float time);

  Inject<CellMM> cellMM{this};
  Inject<PosBattleTowerMM> posBattleTowerMM{this};
  BuildList listEnemy_all1, listMy_all1, listEnemy_tower, listMy_tower;
};

}  // namespace game
