/*
 * Runs a unit's fight as a coroutine that makes one pass a frame. Enter starts it, and cancelling
 * ctsMain in Exit or Dispose ends it. Within a pass, one countdown decides when to look for a
 * target and another when to strike or shoot. Searches go to UnitMM and blows to AttackMM, whose
 * answer is the wait until the next attack.
 */
#include "battle/units/HodUnit_Fight.h"

#include "battle/Chance.h"
#include "battle/attacks/AttackMM.h"
#include "battle/body/GameSubject.h"
#include "battle/units/UnitModel.h"
#include "framework/pools/PoolManager.h"

namespace game {
namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kSlowBlend = 0.3f;
constexpr float kRangeBlend = 0.2f;
constexpr float kAttackBlend = 0.1f;
constexpr float kIdleSearchSeconds = 0.5f;
constexpr int kSparkPercent = 25;

constexpr float kThiefLeap = 3.5f;
constexpr float kThiefScatter = 0.1f;

// Ranges are squared to compare with LengthSquared, which spares the root: 9 is a reach of 3, and
// 1000 one of about 31.6.
constexpr float kBowRangeSquared = 9;
constexpr float kElfRangeSquared = 1000;
// A standing archer is not shoved aside by those who come after him.
constexpr float kStandingMass = 15;
constexpr float kRunningMass = 1;

}  // namespace

void HodUnit_Fight::Enter() {
  // Exit and Dispose cancel the source, so each entry renews it before the loop takes its token.
  ctsMain.Renew();
  unitOne->unitAnim->Set_Run(kSlowBlend);
  unitOne->gameSubject->BecomeSolid();
  timeCorrectMove = timeAttack = 0;
  ProcessFight(ctsMain.Token()).Forget();
}

bool HodUnit_Fight::IsSearchDue() {
  if (!CountDown(timeCorrectMove)) return false;
  timeCorrectMove = GlanceDelay();
  return true;
}

Task HodUnit_Fight::IdleUntilTargetFound(CancellationToken token) {
  unitOne->gameSubject->Halt();
  unitOne->unitAnim->Set_Idle(kSlowBlend);
  // The search that led here has just failed, so the wait comes before the next one.
  do {
    co_await Delay(kIdleSearchSeconds, token);
  } while (!FIND_findUnitOne());
}

void HodUnit_Fight::FaceTarget() {
  unitOne->gameSubject->cs_Rot->LookToTarget(findUnitOne->Get_pos2(), kTurnSeconds);
}

void HodUnit_Fight::ChargeAtTarget() {
  FaceTarget();
  unitOne->gameSubject->cs_Move->MoveToTarget(findUnitOne->Get_pos2());
}

void HodUnit_Fight::ShowAttack(void (UnitAnim::*gaitAfter)(float)) {
  if (Rand::Bool(kSparkPercent)) poolManager->Get_element(TypePool::PX_attak, unitOne->node().Position());
  UnitAnim& anim = *unitOne->unitAnim;
  // The end of the attack clip has to bring the gait back: a run for the swordsman, standing for
  // the archer.
  anim.Set_Attack(kAttackBlend, [&anim, gaitAfter] { (anim.*gaitAfter)(kAttackBlend); });
}

void HodUnit_FightSword::Enter() {
  // The base Enter makes the body solid, so the leap comes first, while the unit is still the
  // ghost that HodUnit_Begin made of it.
  if (unitOne->cardTable->typeCard == TypeCard::Greed_Unit_Thief) LeapBehindLine();
  HodUnit_Fight::Enter();
}

bool HodUnit_FightSword::FIND_findUnitOne() {
  // The last argument lets a swordsman go for a foe even if projectiles in flight will kill him.
  return unitMM->FindCloseUnit(findUnitOne, unitOne->Get_pos2(), !unitOne->isMy, false);
}

Task HodUnit_FightSword::ProcessFight(CancellationToken token) {
  while (true) {
    co_await NextFrame(token);
    if (IsSearchDue()) {
      if (!FIND_findUnitOne()) {
        co_await IdleUntilTargetFound(token);
        if (!isIdel_Move) unitOne->unitAnim->Set_Run(kRangeBlend);
        unitOne->unitAnim->Set_Run(kSlowBlend);
        continue;
      }
      ChargeAtTarget();
    }
    if (CountDown(timeAttack)) StrikeIfTouching();
  }
}

void HodUnit_FightSword::LeapBehindLine() {
  // The two sides leap in opposite directions along y: a thief of one's own side at y = -1.5 lands
  // near y = 2.
  const Vec2 leap = Vec2(0, unitOne->isMy ? kThiefLeap : -kThiefLeap) + Rand::Vector2Rounnd(kThiefScatter);
  unitOne->node().SetPosition(unitOne->node().Position() + Vec3(leap, 0));
}

void HodUnit_FightSword::StrikeIfTouching() {
  if (!unitOne->gameSubject->cs_Touch->IS_touch(findUnitOne->node())) {
    timeAttack = GlanceDelay();
    return;
  }
  timeAttack = attackMM->SwordAttackUnit(*unitOne, *findUnitOne);
  ShowAttack(&UnitAnim::Set_Run);
}

void HodUnit_FightArcher::Enter() {
  maxDisToOpponent_SQR = IsElf() ? kElfRangeSquared : kBowRangeSquared;
  timeCorrectRun = 0;
  isIdel_Move = true;
  HodUnit_Fight::Enter();
}

bool HodUnit_FightArcher::FIND_findUnitOne() {
  const Vec2 here = unitOne->Get_pos2();
  return IsElf() ? unitMM->FindFarUnit(findUnitOne, here, !unitOne->isMy, true)
                 : unitMM->FindCloseUnit(findUnitOne, here, !unitOne->isMy, true);
}

Task HodUnit_FightArcher::ProcessFight(CancellationToken token) {
  for (bool isFind = false;;) {
    co_await NextFrame(token);
    if (IsSearchDue()) {
      if (!FIND_findUnitOne()) {
        co_await IdleUntilTargetFound(token);
        continue;
      }
      isFind = true;
      FaceTarget();
    }
    // With the bow's range, a foe at an offset of (2, 2) gives 8 and is within it; at (2, 3) he
    // gives 13 and the archer has to run.
    const bool isInRange =
        LengthSquared(findUnitOne->Get_pos2() - unitOne->Get_pos2()) <= maxDisToOpponent_SQR;
    KeepRange(isInRange);
    if (CountDown(timeAttack)) ShootIf(isFind && isInRange);
  }
}

void HodUnit_FightArcher::KeepRange(bool isInRange) {
  GameSubject& body = *unitOne->gameSubject;
  // The exchange stores the new answer and returns the old one, so clip and mass change only when
  // the range limit is crossed, not every frame.
  if (std::exchange(isIdel_Move, isInRange) != isInRange) {
    if (isInRange) {
      body.cs_Move->StopMove();
      unitOne->unitAnim->Set_Idle(kRangeBlend);
    } else {
      unitOne->unitAnim->Set_Run(kRangeBlend);
    }
    body.cs_Rigidbody2D->myRigidbody2D->SetMass(isInRange ? kStandingMass : kRunningMass);
  }
  if (!CountDown(timeCorrectRun)) return;
  timeCorrectRun = GlanceDelay();
  if (!isInRange) ChargeAtTarget();
}

void HodUnit_FightArcher::ShootIf(bool canShoot) {
  timeAttack = canShoot ? attackMM->ArcherAttackUnit(*unitOne, *findUnitOne) : GlanceDelay();
  if (canShoot) ShowAttack(&UnitAnim::Set_Idle);
}

}  // namespace game
