/*
 * Flies a lent projectile to its finish and clears its flight state when it is disposed.
 */
#include "kits/projectiles/Bullet2.h"

#include "framework/utilities/Matt.h"

namespace Kernova {

void Bullet2_std::OnSpawned(ParamBullet2Factory param, Pool& lender) {
  KitObject::OnSpawned(param, lender);
  node().SetPosition(param.posStart);
  isFly = true;
  _posFinish = param.posFinish;
}

void Bullet2_std::Do(On<IOnUpdate>, float timeDelta) {
  constexpr float kArrived = 0.5f;
  if (!isFly) return;
  node().SetPosition(MoveTowards(node().Position(), _posFinish, bulletManager->SPEED_BULLET() * timeDelta));
  // Going through the manager takes it out of the live set as well as disposing it, which in turn
  // runs Reset.
  if (Matt::Identical_vektor(node().Position(), _posFinish, kArrived)) bulletManager->DelBullet2(*this);
}

void Bullet2_std::Reset() {
  node().SetPosition(_posFinish = kZero);
  isFly = false;
}

}  // namespace Kernova
