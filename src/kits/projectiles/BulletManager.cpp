/*
 * Lends bullets and passes their hits on to the targets found from the touched nodes.
 */
#include "kits/projectiles/BulletManager.h"

namespace Kernova {
namespace {

ITargetBullet* TargetOf(const Node* touched) {
  return touched ? touched->FindAbove<ITargetBullet>() : nullptr;
}

}  // namespace

void TargetBullet_fly::BulletGoal(const Vec3& posBullet, AbstractBullet&) {
  auto& body = node().Get<RigidBody>();
  // Physics moves a body by impulse only when it is not kinematic, so this comes first.
  body.SetKinematic(false);
  body.AddImpulse(Normalized(node().Position() - posBullet) * SilaFly);
}

void BulletManager::Shot(const Vec3& posStart, const Vec3& posFinish, Node* paret) {
  ListActivBullet.Add(bulletFactory->Create({posStart, posFinish, paret}));
}

void BulletManager::BulletHitTarget(AbstractBullet& bullet, Node& GOB_Target) {
  BulletHitTargetS(bullet, std::array{&GOB_Target});
}

void BulletManager::BulletHitTargetS(AbstractBullet& bullet, std::span<Node* const> GOB_TargetS) {
  if (!ListActivBullet.Contains(bullet)) return;
  // Read before Order, so the targets get the place of the hit whatever Order does to the bullet.
  const Vec3 posBullet = bullet.GetPos();
  // The first touched node alone decides what the bullet is told; if Order declines, no target is
  // notified.
  const ITargetBullet* first = TargetOf(At(GOB_TargetS, 0));
  if (!bullet.Order(first ? first->GetWhereTargetBullet() : WhereTargetBullet::not_)) return;
  for (const Node* touched : GOB_TargetS) {
    if (ITargetBullet* target = TargetOf(touched)) target->BulletGoal(posBullet, bullet);
  }
}

}  // namespace Kernova
