/*
 * Children that carry a pool element become pools at creation; after that, nodes only travel
 * between the pools and their borrowers.
 */
#include "framework/pools/PoolManager.h"

namespace Kernova {

Node& PoolManager::Get_element(TypePool typePool, const Vec3& posMir, const Quat& rotMir) {
  IPoolElement& element = pools.Take(typePool);
  element.GetNode().SetPosition(posMir).SetRotation(rotMir).SetActive(true);
  element.OnShow();
  return element.GetNode();
}

void PoolManager::DoHide(Node& element) {
  if (!pools.Made(element)) throw KeyNotFoundError(element.Describe() + " came from no pool");
  pools.GiveBack(element);
}

void PoolManager::OnCreate() {
  // Copies are added under this same node, so counting down keeps the loop from meeting them as
  // further originals.
  for (int index = node().ChildCount() - 1; index >= 0; --index) {
    if (const auto* original = node().Child(index).Find<IPoolElement>())
      pools.AddKind(original->typePool(), *original);
  }
}

}  // namespace Kernova
