/*
 * Lends pooled elements and takes them back, with a kind added for each original found below the
 * node at creation.
 */
#include "kits/elements/ElementManager.h"

namespace Kernova {

AbstractElement& ElementManager::Get_element(ConfigElement::TypeElement typeElement, const Vec3& posMir) {
  AbstractElement& element = pools.Take(typeElement);
  element.typeElement = typeElement;
  element.node().SetPosition(posMir).SetActive(true);
  // Comes last: a particle element starts playing here, and by then it is placed and active.
  element.OnShow();
  return element;
}

void ElementManager::DoHide(AbstractElement& element) {
  element.node().SetParent(node());
  pools.GiveBack(element.node());
}

void ElementManager::OnCreate() {
  for (const AbstractElement* original : node().FindAllBelow<AbstractElement>()) {
    original->node().SetParent(node());
    pools.AddKind(original->typeElement, *original);
  }
}

}  // namespace Kernova
