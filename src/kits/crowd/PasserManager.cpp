/*
 * A blast gathers up to 20 colliders within its radius, swaps each passer among them for a ragdoll
 * pushed away from the centre, shuts the walk zones it touches, and pays once for the total.
 */
#include "kits/crowd/PasserManager.h"

#include "engine/physics3d/Queries.h"
#include "engine/runtime/Runtime.h"
#include "kits/crowd/Zones.h"

namespace Kernova {

void PasserManager::BigBoom(const Vec3& posMir) {
  constexpr float RARIUS_VZRIVA = 10;
  std::array<Collider*, 20> RaycastHitS;
  const int hitCount =
      OverlapSphere(posMir, RARIUS_VZRIVA, TheRuntime().layers().MaskOf("ZonaPasser"), RaycastHitS);
  int countDead = 0;
  for (const Collider* hit : std::span(RaycastHitS).first(hitCount)) {
    Node& struck = hit->node();
    if (struck.tag == "Passer") {
      // Read before Dispose, after which the node's place is no longer this passer's.
      const Vec3 place = struck.Position();
      struck.Get<AbstractPasser>().Dispose();
      deadManager->Creat(place, place - posMir);
      ++countDead;
    } else if (struck.tag == "ZonaPasserWalk") {
      struck.Get<ZonaPasserWalk>().isZonaDead = true;
    }
  }
  if (countDead > 0) winCoinManager->PayCoins(posMir, countDead);
}

}  // namespace Kernova
