// The building on a cell, which owns it. It shows its side and level, flashes when it works, and in a
// battle fights through the state of its kind, if its kind has one.
#pragma once

#include "battle/attacks/Combatant.h"
#include "battle/buildings/HodBuildCC.h"

namespace game {

class BuildOne final : public Combatant {
 public:
  // Each side's look for each level, or none.
  std::vector<Ref<Node>> GOB_vizualS_my, GOB_vizualS_enemy;
  Ref<HodBuildCC> hodBuildCC;

  void Init(bool isMy1, int nLevel1, TypeCard typeCard1, CellOne& cellOne1);
  void SetLvL(int nLvL);
  Vec3 Get_pos3() const { return node().Position(); }
  // Glows and fades within that time. A new flash cuts the last one short.
  void DoEmission(float time);

  // From its cell and its side's laws.
  void SetStats();
  void GoFight();
  void StopFight() { hodBuildCC->SwitchHod<HodBuild_Begin>(); }

  // A per-level list of a card, summed up to its own level.
  template <class T>
  T SumUpToLevel(const std::vector<T>& increments) const {
    T sum{};
    for (int level = 0; level < std::min(nLevel, kCellLevels); ++level) sum += At(increments, level);
    return sum;
  }

 private:
  // Those that show at this level.
  std::vector<Ref<MeshRenderer>> meshRendererS;
};

}  // namespace game
