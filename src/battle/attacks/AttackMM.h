// Every damage rule of a battle: blows, projectiles, roots and blasts. A service of the match scene.
// A rule that paces a fight loop returns the seconds until the attacker's next hit.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layers.h"
#include "framework/services/AbstractService.h"

namespace Kernova {
class IPoolManager;
class IUIFlyManager;
}  // namespace Kernova

namespace game {

class BuildOne;
class Combatant;
class IDataMainManager;
class UnitOne;

class AttackMM : public AbstractService<AttackMM> {
 public:
  // Reads the opponent's damage factor, which then holds for the whole match.
  void Init();

  float SwordAttackUnit(UnitOne& unitOneFROM, UnitOne& unitOneTO);
  float RootAttackUnit(BuildOne& buildOneFROM, const std::vector<Ref<UnitOne>>& listUnitTO);

  // These three lower the target's planned health at once, and hit it on arrival wherever it is by then.
  float ArcherAttackUnit(UnitOne& unitOneFROM, UnitOne& unitOneTO);
  float TowerAttackUnit(BuildOne& buildOneFROM, UnitOne& unitOneTO);
  void ShpotAttackUnit(BuildOne& buildOneFROM, const Vec3& transformPositionFROM, UnitOne& unitOneTO);
  // Shells the spot where the target stands now.
  float ManglerAttackUnit(BuildOne& buildOneFROM, UnitOne& unitOneTO);
  // Whatever is in the air now will land without harm.
  void DisarmProjectiles() { battle.Renew(); }

  void BomberBoom(UnitOne& unitOneFROM);
  void CarnageBoom(UnitOne& unitOneFROM);
  // `isMyTo` is the side that is hit.
  void DoAttackAREA(Vec2 centerAttack, float damage, float radius, bool isMyTo, Combatant& attacker);

  // True if the target's coat blocks this hit, which uses the coat up.
  bool isCheck_Better_SteelCoat(UnitOne& UnitOneTO);

  // Degrees from +x towards +y, 0 to 360; with `upIsZero`, 90 less that.
  static float GetAngle(float dx, float dy, bool upIsZero);
  // The same direction, above -180 and up to 180.
  static float FixAngle(float angle);

  struct Projectile;

 private:
  float DrawAmount(const Combatant& attacker, float base) const;
  bool Hit(Combatant& attacker, UnitOne& target, float amount);
  void Blast(UnitOne& fallen, float base);
  void Shoot(const Projectile& kind, Combatant& shooter, const Vec3& start, UnitOne& target, float amount);
  Node& Launch(const Projectile& kind, const Vec3& start, Vec2 spot, std::function<void()> land);

  Inject<IPoolManager> poolManager{this};
  Inject<IUIFlyManager> uiFlyManager{this};
  Inject<IDataMainManager> dataMainManager{this};
  LayerMask layerMask_UnitEnemy = 0, layerMask_UnitMy = 0;
  float Difficult_kofDamage_enemyUnit_hit_myUnit = 1;
  Life battle;
};

}  // namespace game
