/*
 * Works in two beats: the frame update eases the current speed and direction towards the wanted
 * ones, and the physics step turns them into a velocity. Both wait until the component is started,
 * and isMove tells the physics step whether there is any speed to apply.
 */
#include "kits/hero/HeroMover_Std.h"

#include "framework/utilities/Matt.h"

namespace Kernova {

HeroMover& HeroMover_Std::Init(Hero& hero1) {
  InitComponent(hero1);
  return *this;
}

void HeroMover_Std::OnEnable() {
  Observe(sceneState->OnUpdate);
  Observe(sceneState->OnFixedUpdate);
}

void HeroMover_Std::Do(On<IOnUpdate>, float timeDelta) {
  if (!isComponentWork) return;
  if (speed01_now != speed01_need) FollowSpeed(timeDelta);
  if (!Coincide(direction2_now, direction2_need)) direction2_now = NextDirection(timeDelta);
}

void HeroMover_Std::FollowSpeed(float timeDelta) {
  const bool isSpeedingUp = speed01_need > speed01_now;
  const bool isGradual = isSpeedingUp ? isUseFadeUP_Speed01 : isUseFadeDown_Speed01;
  const float rate = isSpeedingUp ? useFadeUP_Speed01 : useFadeDown_Speed01;
  // At the default rate of 2, rising from 0 to 1 takes half a second.
  speed01_now = isGradual ? MoveTowards(speed01_now, speed01_need, rate * timeDelta) : speed01_need;
  isMove = speed01_now > 0;
  // The physics step skips a hero at rest, so without this the body would keep its last velocity.
  if (!isMove) myRigidbody->SetVelocity(kZero);
}

Vec2 HeroMover_Std::NextDirection(float timeDelta) const {
  if (!isUseFade_Direction2) return Normalized(direction2_need);
  if (isUseFade_Direction2_Line_OR_Round)
    return MoveTowards(direction2_now, direction2_need, useFade_Direction2_Line * timeDelta);
  const float wanted = Matt::Get_cornerFromVektor(direction2_need);
  const float angle = MoveTowardsAngle(Matt::Get_cornerFromVektor(direction2_now), wanted,
                                       useFade_Direction2_Round * timeDelta);
  // On arrival the wanted vector itself is taken, free of the rounding of a trip through an angle.
  return angle == wanted ? Normalized(direction2_need) : Matt::Get_vectorFromCorner_up0(angle);
}

void HeroMover_Std::Do(On<IOnFixedUpdate>) {
  if (!isComponentWork || !isMove) return;
  if (const auto factor = isDependency_HeroRot ? FacingFactor() : 1) {
    myRigidbody->SetVelocity(Vec3(direction2_now.x, 0, direction2_now.y) * speed01_now * maxSpeed * *factor);
  }
}

std::optional<float> HeroMover_Std::FacingFactor() const {
  const float angle = AngleBetween({direction2_now, 0}, {hero->heroRot->Get_Direction2_now(), 0});
  // Only the upper bound is tested, so the ranges must stand in rising order: by default, 10
  // degrees meets the first and 120 the third.
  for (const auto& [angles, factors, isFlat] : structHeroRotS) {
    if (angles.y >= angle)
      return isFlat ? factors.x : Matt::Get_Y2(angles.x, angle, angles.y, factors.x, factors.y);
  }
  return std::nullopt;
}

}  // namespace Kernova
