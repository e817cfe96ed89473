// The orcs' buildings that add units to a battle: the cemetery marks its neighbours to rise as imps, and
// the altar calls a demon for each of its levels. Both do all their work as the fight begins.
#pragma once

#include "battle/buildings/BuildOne.h"

namespace game {

class UnitMM;

class HodBuild_Summoner : public HodBuild {
 public:
  void Exit() override {}

 protected:
  // What is summoned takes its stats from the building's cell, as any unit does from its own.
  void GiveCellStatsOf(TypeCard kind);

 private:
  Inject<CardSaver> cardSaver{this};
};

class HodBuild_FightCemetery final : public HodBuild_Summoner {
 public:
  void Enter() override;
};

class HodBuild_DemonsAltar final : public HodBuild_Summoner {
 public:
  void Enter() override;

 private:
  Inject<UnitMM> unitMM{this};
};

}  // namespace game
