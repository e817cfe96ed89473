// The units of a battle. A service of the match scene: it borrows both sides' units from their cells,
// lines them up, answers the searches for targets and hands the units back. The imps and demons that
// appear during a fight are its own.
#pragma once

#include "battle/units/UnitOne.h"
#include "framework/services/AbstractService.h"

namespace game {

class CellMM;
class PosBattleUnitMM;
class UnitSaver;

class UnitMM : public AbstractService<UnitMM> {
 public:
  // The centres of each side's first line and of its archers.
  Ref<Node> TMP_placeEnemy1, TMP_placeEnemy2, TMP_placeMy1, TMP_placeMy2;

  void Init() {}

  // Zeroes every cell's damage, mounts the horses and marches both sides into formation.
  void PodgonovkaForBattle(float time);
  void GoFight();
  // Both are true when nobody is left.
  bool IS_winMy() const { return listEnemy_all.empty(); }
  bool IS_winEnemy() const { return listMy_all.empty(); }
  void RecoveryAfterBattle();

  // Those still in the fight. A horse that carries a rider is not among them.
  const UnitList& UnitsOf(bool isMy) const { return isMy ? listMy_all : listEnemy_all; }
  Vec3 ArchersPlaceOf(bool isMy) const { return (isMy ? TMP_placeMy2 : TMP_placeEnemy2)->Position(); }
  float GetHP_allMy() const { return HealthOf(true); }
  float GetHP_allEnemy() const { return HealthOf(false); }
  // The opponent's estimate of a side's strength, from the board alone.
  float FORBOT_getHP(bool isMy) const;

  // `isMy` is the side that is searched; `isFuture` passes over those whom projectiles in flight will
  // kill. The first of equals wins. Without a find, `findUnitOne` is left as it was.
  bool FindCloseUnit(Ref<UnitOne>& findUnitOne, Vec2 pos2, bool isMy, bool isFuture) const;
  bool FindFarUnit(Ref<UnitOne>& findUnitOne, Vec2 pos2, bool isMy, bool isFuture) const;
  // The nearest few, doomed or not. It may reorder the side.
  bool FindCloseUnit(UnitList& findUnitOne, int countNeedUnit, Vec2 pos2, bool isMy, bool isFuture);

  // Takes a unit out of the fight, which feeds its side's demons.
  void DilUnit(UnitOne& unitOne);
  void DO_Cemetery(UnitOne& unitOneDeath);
  void DO_Demon(BuildOne& buildOneFrom);

 private:
  UnitList& AllOf(bool isMy) { return isMy ? listMy_all : listEnemy_all; }
  UnitList& DemonsOf(bool isMy) { return isMy ? list_Demon_My : list_Demon_Enemy; }
  float HealthOf(bool isMy) const;

  void Collect(bool isMy, UnitList& melee, UnitList& ranged, float time);
  void MountHorses(const CellOne& stable, UnitList& melee);
  void March(UnitList& group, const Node& place, float time);
  UnitOne& Summon(TypeUnit typeUnit, bool isMy, BuildOne& source, const Vec3& position);

  Inject<CellMM> cellMM{this};
  Inject<PosBattleUnitMM> posBattleUnitMM{this};
  Inject<GameSettingMM> gameSettingMM{this};
  Inject<UnitSaver> unitSaver{this};
  Inject<AttackMM> attackMM{this};
  Inject<IUIFlyManager> uiFlyManager{this};

  UnitList listEnemy_all, listMy_all;
  // The two lines as they marched up.
  UnitList listEnemy_1, listEnemy_2, listMy_1, listMy_2;
  UnitList list_BUF;
  UnitList list_CreateUnitDuringFight;
  UnitList list_Demon_My, list_Demon_Enemy;
};

}  // namespace game
