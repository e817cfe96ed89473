// What a unit and a building have in common: a side, a level, the card and the cell they come from, and
// the strength of their hits. The attack rules know an attacker only as this.
#pragma once

#include <vector>

#include "data/savers/CardSaver.h"
#include "engine/render/MeshRenderer.h"
#include "framework/services/AbstractBehaviour.h"

namespace game {

class CellOne;
class GameSettingMM;

class Combatant : public AbstractBehaviour {
 public:
  // The renderers that wear the side's colours, and each side's material for each level.
  std::vector<Ref<MeshRenderer>> myMeshRendererS, mySkinnedMeshRendererS;
  std::vector<SharedMaterial> myMaterial_my, myMaterial_enemy;

  bool isMy = false;
  TypeCard typeCard = TypeCard::not_;
  const CardTable* cardTable = nullptr;
  // 1 to 3.
  int nLevel = 1;
  Ref<CellOne> cellOneActiv;

  float damage = 30;
  // Seconds.
  float betweenHit = 0.5f;

  Vec2 Get_pos2() const { return Vec2(node().Position()); }
  bool HoldsLaw(TypeLaw law) const;

  // Books a hit on its cell. What exceeds the health that the target had does not count.
  virtual void Iam_hitOtherUnit(float damage11, float hpOpponent);

 protected:
  void Bind(bool isMy1, int nLevel1, TypeCard typeCard1, CellOne& cellOne1);
  const std::vector<SharedMaterial>& MaterialsOf(bool side) const {
    return side ? myMaterial_my : myMaterial_enemy;
  }
  void Wear(const SharedMaterial& material);
  void SetHitRate(float hitsPerSecond);
  void SharpenBlades();

 private:
  Inject<CardSaver> cardSaver{this};
  Inject<GameSettingMM> gameSettingMM{this};
};

}  // namespace game
