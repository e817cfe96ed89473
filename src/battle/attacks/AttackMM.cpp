/*
 * Works out the strength of each attack, delivers it and, for most attacks, returns the seconds
 * until the attacker's next one. Swords and roots hit at once, while arrows, spores and shells fly
 * first and do their harm on landing. A shot at a unit is booked against its future health at
 * launch and taken off again if it fails. Blasts and shells strike whatever units of one side are
 * in a circle. All harm to a target goes through Hit, where a steel coat can block it.
 */
#include "battle/attacks/AttackMM.h"

#include "battle/Chance.h"
#include "battle/buildings/BuildOne.h"
#include "battle/units/UnitOne.h"
#include "battle/view/RisingMark.h"
#include "data/progress/IDataMainManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/pools/PoolManager.h"

namespace game {

// The speed is distance per second, not a duration, since Launch makes the move speed based.
struct AttackMM::Projectile {
  TypePool typePool;
  float scale;
  float speed;
};

namespace {

constexpr AttackMM::Projectile kArrow{TypePool::arrow1, 1, 8};
constexpr AttackMM::Projectile kTowerArrow{TypePool::arrow1, 2, 12};
constexpr AttackMM::Projectile kSporeShot{TypePool::arrow2, 0.5f, 8};
constexpr AttackMM::Projectile kShell{TypePool::arrow3, 1, 8};
constexpr float kSecondsInGround = 0.1f;

constexpr float kDelayAfterMiss = 0.1f;
constexpr float kArrowAgainstArcher = 1.5f;
constexpr float kBomberSelfHarm = 10000;
constexpr float kDoomedHealth = 0.001f;

constexpr float kBlastRadius = 0.2f;
constexpr float kShellRadius = 0.3f;
constexpr float kGunpowder = 1.3f;
constexpr float kCarnageShare = 0.1f;
constexpr int kMostHitByBlast = 50;

float NextDelay(const Combatant& attacker) { return Spread(attacker.betweenHit); }

// Asked on landing, when the attacker may have gone or left its active cell since the launch.
bool CanBookHits(const Ref<Combatant>& attacker) { return attacker && attacker->cellOneActiv; }

// With 10 future health, two arrows of 6 leave -2 and mark the unit as doomed while both are still
// in the air.
void PlanDamage(UnitOne& target, float amount) {
  target.health_future -= amount;
  if (target.health_future < kDoomedHealth) target.isAlive_future = false;
}

// Needs the very amount that was planned, or the future health drifts from the real one.
void UnplanDamage(UnitOne& target, float amount) {
  target.health_future += amount;
  target.isAlive_future = true;
}

}  // namespace

// Must run before any attack: the masks choose a blast's victims and the factor scales enemy
// damage. The factor is read once, so a later change to it has no effect until the next call.
void AttackMM::Init() {
  layerMask_UnitEnemy = TheRuntime().layers().MaskOf(UnitLayerOf(false));
  layerMask_UnitMy = TheRuntime().layers().MaskOf(UnitLayerOf(true));
  Difficult_kofDamage_enemyUnit_hit_myUnit =
      dataMainManager->Get<float>(DataMainPeremen::Difficult_kofDamage_enemyUnit_hit_myUnit);
}

float AttackMM::SwordAttackUnit(UnitOne& unitOneFROM, UnitOne& unitOneTO) {
  if (!unitOneFROM.isAlive || !unitOneTO.isAlive) return kDelayAfterMiss;
  const float amount = DrawAmount(unitOneFROM, unitOneFROM.damage);
  if (unitOneFROM.typeCard == TypeCard::Orc_Unit_Bomber) {
    // A bomber does its target no direct harm; its strike only spends its own health.
    unitOneFROM.MinusHealth(kBomberSelfHarm);
  } else {
    Hit(unitOneFROM, unitOneTO, amount);
  }
  return NextDelay(unitOneFROM);
}

// Each living unit gets a draw of its own, so one attack hurts them unequally.
float AttackMM::RootAttackUnit(BuildOne& buildOneFROM, const UnitList& listUnitTO) {
  for (const Ref<UnitOne>& unit : listUnitTO) {
    if (unit->isAlive) Hit(buildOneFROM, *unit, DrawAmount(buildOneFROM, buildOneFROM.damage));
  }
  return NextDelay(buildOneFROM);
}

float AttackMM::ArcherAttackUnit(UnitOne& unitOneFROM, UnitOne& unitOneTO) {
  if (!unitOneFROM.isAlive || !unitOneTO.isAlive) return kDelayAfterMiss;
  // With damage 10 the spread gives 8 to 12, and 12 to 18 against another archer.
  const float amount =
      DrawAmount(unitOneFROM, unitOneFROM.damage) * (unitOneTO.isArcher ? kArrowAgainstArcher : 1);
  Shoot(kArrow, unitOneFROM, {unitOneFROM.Get_pos2(), 0}, unitOneTO, amount);
  return NextDelay(unitOneFROM);
}

float AttackMM::TowerAttackUnit(BuildOne& buildOneFROM, UnitOne& unitOneTO) {
  if (!unitOneTO.isAlive) return kDelayAfterMiss;
  const float amount = DrawAmount(buildOneFROM, buildOneFROM.damage);
  Shoot(kTowerArrow, buildOneFROM, {buildOneFROM.Get_pos2(), 0}, unitOneTO, amount);
  return NextDelay(buildOneFROM);
}

// Returns no delay, so the caller has to time the shots, and it also chooses where they start.
void AttackMM::ShpotAttackUnit(BuildOne& buildOneFROM, const Vec3& transformPositionFROM,
                               UnitOne& unitOneTO) {
  if (!unitOneTO.isAlive) return;
  const float amount = DrawAmount(buildOneFROM, buildOneFROM.damage);
  Shoot(kSporeShot, buildOneFROM, transformPositionFROM, unitOneTO, amount);
}

// Aims at the place, not the unit: a target that walks off may escape, so nothing is booked on it.
// Its side is copied now because the unit may be gone when the shell lands.
float AttackMM::ManglerAttackUnit(BuildOne& buildOneFROM, UnitOne& unitOneTO) {
  const float amount = DrawAmount(buildOneFROM, buildOneFROM.damage);
  const Vec2 spot = unitOneTO.Get_pos2();
  Launch(kShell, {buildOneFROM.Get_pos2(), 0}, spot,
         [this, mangler = Ref<Combatant>(buildOneFROM), spot, amount, isMyTo = unitOneTO.isMy] {
           if (CanBookHits(mangler)) DoAttackAREA(spot, amount, kShellRadius, isMyTo, *mangler);
         });
  return NextDelay(buildOneFROM);
}

void AttackMM::BomberBoom(UnitOne& unitOneFROM) { Blast(unitOneFROM, unitOneFROM.damage); }

// A unit with 300 full health blasts with a base of 30, before the spread.
void AttackMM::CarnageBoom(UnitOne& unitOneFROM) {
  Blast(unitOneFROM, unitOneFROM.healthMax * kCarnageShare);
}

void AttackMM::DoAttackAREA(Vec2 centerAttack, float damage, float radius, bool isMyTo, Combatant& attacker) {
  // Widens a blast from 0.2 to 0.26 and a shell from 0.3 to 0.39.
  if (attacker.HoldsLaw(TypeLaw::All_Gunpowder)) radius *= kGunpowder;
  // Not a member: a victim may set off a blast of its own while this list is being walked.
  std::array<Collider2D*, kMostHitByBlast> collidersInArea;
  const int count =
      OverlapCircle(centerAttack, radius, isMyTo ? layerMask_UnitMy : layerMask_UnitEnemy, collidersInArea);
  if (count == 0) return;

  // Scaled by the widened radius, and shown only when somebody was caught.
  poolManager->Get_element(TypePool::PX_BoomArea, {centerAttack, 0}).SetLocalScale(Vec3(radius));
  for (const Collider2D* collider : std::span(collidersInArea).first(count))
    Hit(attacker, collider->node().Get<UnitOne>(), damage);
}

bool AttackMM::isCheck_Better_SteelCoat(UnitOne& UnitOneTO) {
  // Reading the coat also uses it up, so it blocks a single hit.
  if (!std::exchange(UnitOneTO.isBetter_SteelCoat, false)) return false;
  ShowRisingMark(*uiFlyManager, TypeUIFly::HP, UnitOneTO.Get_pos2());
  return true;
}

// Degrees from the x axis, from 0 to 360. The arctangent covers only the right half, so 180 is
// added on the left: (-1, 1) gives -45 + 180 = 135. A zero dx is handled apart to avoid dividing
// by it. With upIsZero, the same direction gives 90 - 135 = -45.
float AttackMM::GetAngle(float dx, float dy, bool upIsZero) {
  float angle = dy > 0 ? 90 : 270;
  if (dx != 0) angle = std::atan(dy / dx) * kRadToDeg + (dx < 0 ? 180 : dy < 0 ? 360 : 0);
  return upIsZero ? 90 - angle : angle;
}

float AttackMM::FixAngle(float angle) { return DeltaAngle(0, angle); }

float AttackMM::DrawAmount(const Combatant& attacker, float base) const {
  return Spread(base) * (attacker.isMy ? 1 : Difficult_kofDamage_enemyUnit_hit_myUnit);
}

// False if it was blocked.
bool AttackMM::Hit(Combatant& attacker, UnitOne& target, float amount) {
  if (isCheck_Better_SteelCoat(target)) return false;
  // Told before the damage is taken, so the attacker gets the health that the target had until
  // now.
  attacker.Iam_hitOtherUnit(amount, target.health);
  target.MinusHealth(amount);
  return true;
}

// The fallen unit is the attacker here, so its side decides the difficulty factor and its foes are
// the ones hit.
void AttackMM::Blast(UnitOne& fallen, float base) {
  DoAttackAREA(fallen.Get_pos2(), DrawAmount(fallen, base), kBlastRadius, !fallen.isMy, fallen);
}

void AttackMM::Shoot(const Projectile& kind, Combatant& shooter, const Vec3& start, UnitOne& target,
                     float amount) {
  // Booked before the launch, so that the future health already counts shots in flight.
  PlanDamage(target, amount);
  // Holds references that can be tested, as either unit may vanish during the flight. A missing
  // shooter or a blocked hit cancels the booking; a hit that lands leaves it.
  const auto land = [this, from = Ref(shooter), to = Ref(target), amount] {
    if (to && !(CanBookHits(from) && Hit(*from, *to, amount))) UnplanDamage(*to, amount);
  };
  // A projectile's model points along -y.
  const Vec2 back = Vec2(start) - target.Get_pos2();
  // For a target straight above, back points down: 270 - 90 = 180, which turns the model from -y
  // to +y.
  Launch(kind, start, target.Get_pos2(), land)
      .SetRotation(Euler(0, 0, FixAngle(GetAngle(back.x, back.y, false) - 90)));
}

// Returns the projectile so that Shoot can turn it; a shell is left as it is.
Node& AttackMM::Launch(const Projectile& kind, const Vec3& start, Vec2 spot, std::function<void()> land) {
  Node& projectile = poolManager->Get_element(kind.typePool, start).SetLocalScale(Vec3(kind.scale));
  const auto giveBack = [this, &projectile] { poolManager->DoHide(projectile); };
  // The watch is taken at launch and tested on landing. If it no longer holds, the projectile
  // still goes back to the pool but land is not called.
  tween::Move(projectile, {spot, 0}, kind.speed)
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .OwnedBy(*this)
      .OnComplete([this, &projectile, giveBack, isArmed = battle.Watch(), land = std::move(land)] {
        tween::DelayedCall(projectile, kSecondsInGround, giveBack, TimeBase::Unscaled).OwnedBy(*this);
        if (isArmed) land();
      });
  return projectile;
}

}  // namespace game
