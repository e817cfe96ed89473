// One fighting figure. Its cell owns it and lends it to every battle, from which it comes back whole
// even if it fell; an imp or a demon that a battle has made belongs to UnitMM and goes with that battle.
#pragma once

#include "battle/attacks/Combatant.h"

namespace Kernova {
class IPoolManager;
class IUIFlyManager;
}  // namespace Kernova

namespace game {

class AttackMM;
class BuildOne;
class EnemyMM;
class GameSubject;
class HodUnitCC;
class IDataMainManager;
class UnitAnim;
class UnitMM;
class UnitVizual;

enum class TypeBafUnit { not_ = 0, dontMove = 1 };

// The physics layer of a side's units.
constexpr std::string_view UnitLayerOf(bool isMy) { return isMy ? "UnitMy" : "UnitEnemy"; }

class UnitOne final : public Combatant {
 public:
  // What the law of that name multiplies health by.
  static constexpr float kFeast = 2;

  // Stands in the second line, and takes more from arrows.
  bool isArcher = false;

  Ref<GameSubject> gameSubject;
  Ref<HodUnitCC> hodUnitCC;
  Ref<UnitAnim> unitAnim;
  Ref<UnitVizual> unitVizual;
  // The figure and its shadow, apart from the unit's body.
  Ref<Node> look;

  float health = 100;
  float healthMax = 100;
  bool isAlive = true;
  // As they will be once the projectiles on their way have landed.
  float health_future = 100;
  bool isAlive_future = true;
  float hitsSecond = 0.5f;
  // On foot and without laws.
  float speedMove = 1;
  // Its squared distance in the last search that sorted its side.
  float BUF_dis = 0;

  // These hold for one battle.
  std::vector<TypeBafUnit> listTypeBafUnit;
  bool isHaveHorse = false;
  Ref<UnitOne> horseUnitOne;
  bool isCemetery = false;
  Ref<BuildOne> cemeteryBuildOne;

  bool isBetter_SteelCoat = false;
  bool isBetter_PoisonVial = false;
  bool isBetter_Carnage = false;
  bool isBetter_Vampirism = false;
  bool isBetter_MidasTouch = false;

  void Init(bool isMy1, int nLevel1, TypeCard typeCard1, CellOne& cellOne1);
  void SetVisual(bool isMy1, int rank0123);
  void SetNewLevel(int nLevel1);

  // From its cell, its horse and its side's laws.
  void SetStats();
  void Add_Horse(UnitOne& unitOneHorse1);
  void GoFight();

  void MinusHealth(float minusHealth);
  void Die();
  // Takes it off the field at once.
  void Dispose();
  void IncreaseAllStats(float increase);
  // How large its figure is drawn, apart from the unit's own scale: a crowded cell draws it smaller.
  void FitFigure(float scale, float time = 0);
  // A rider shares the booking with its horse's cell.
  void Iam_hitOtherUnit(float damage11, float hpOpponent) override;
  // Throws OutOfRangeError for any effect but `dontMove`.
  void Set_TypeBafUnit(TypeBafUnit typeBafUnit);

  // Alive, shown and idle again. Its cell then takes it back and restores its pose.
  void RecoveryAfterBattle();

  void ZeroHealth();

 private:
  float HorseFactor() const;
  void ReadUpgrades();
  void ForgetBattle();
  void Vanish();
  void EarnGoldForHit();

  Inject<UnitMM> unitMM{this};
  Inject<AttackMM> attackMM{this};
  Inject<EnemyMM> enemyMM{this};
  Inject<IPoolManager> poolManager{this};
  Inject<IUIFlyManager> uiFlyManager{this};
  Inject<IDataMainManager> dataMainManager{this};
};

using UnitList = std::vector<Ref<UnitOne>>;

}  // namespace game
