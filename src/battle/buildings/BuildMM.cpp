/*
 * Gathers both sides' buildings from their cells and sends the towers to their battle places.
 * PodgonovkaForBattle has to run before GoFight and StopFight, because these walk the lists that
 * it fills. RecoveryAfterBattle goes by the cells instead and leaves the return of each tower to
 * its cell.
 */
#include "battle/buildings/BuildMM.h"

#include "battle/formations/PosBattleMM.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/ListExtensions.h"
#include "match/board/CellMM.h"

namespace game {

void BuildMM::PodgonovkaForBattle(float time) {
  Collect(false, listEnemy_all1, listEnemy_tower);
  Collect(true, listMy_all1, listMy_tower);
  PodgonovkaForBattle_move(listEnemy_tower, Vec2(TMP_placeEnemyTower->Position()), time);
  PodgonovkaForBattle_move(listMy_tower, Vec2(TMP_placeMyTower->Position()), time);
}

void BuildMM::GoFight() {
  for (const BuildList* side : {&listMy_all1, &listEnemy_all1}) {
    for (const Ref<BuildOne>& building : *side) building->GoFight();
  }
}

void BuildMM::StopFight() {
  for (const BuildList* side : {&listMy_all1, &listEnemy_all1}) {
    for (const Ref<BuildOne>& building : *side) building->StopFight();
  }
}

void BuildMM::RecoveryAfterBattle() {
  for (const bool isMy : {false, true}) {
    for (const Ref<CellOne>& cell : cellMM->CellsOf(isMy)) {
      // Only towers were moved out for the battle, so other buildings have nothing to come back
      // from.
      if (cell->Get_cardTableActiv().isTower) cell->Get_HodCell().RecoveryAfterBattle();
    }
  }
}

void BuildMM::Collect(bool isMy, BuildList& all, BuildList& towers) {
  all.clear();
  towers.clear();
  for (const Ref<CellOne>& cell : cellMM->CellsOf(isMy)) {
    const CardTable& card = cell->Get_cardTableActiv();
    // A cell whose active card is no building adds nothing to either list.
    if (card.typeBuild == TypeBuild::not_) continue;
    all.emplace_back(cell->Get_HodCell().Get_BuildOne());
    if (card.isTower) towers.push_back(all.back());
  }
}

void BuildMM::PodgonovkaForBattle_move(BuildList& towers, Vec2 placePos, float time) {
  if (towers.empty()) return;
  // The shuffle decides which tower gets which point, so the line-up varies between battles.
  ListExtensions::Randomizer(towers);
  const std::vector<Vec2>& points = posBattleTowerMM->GetListPos(std::ssize(towers));
  for (std::size_t i = 0; const Ref<BuildOne>& tower : towers) {
    // Under the scene root the tower no longer moves with its cell.
    tower->node().SetParent(node().SceneRoot());
    // Points are offsets from the side's centre: with a centre of (0, 5), the point (1, 0) sends
    // its tower to (1, 5).
    tween::Move(tower->node(), {placePos + points[i++], 0}, time);
  }
}

}  // namespace game
