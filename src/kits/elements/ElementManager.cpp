#include "kits/elements/ElementManager.h"

namespace Kernova {

AbstractElement& ElementManager::Get_element(ConfigElement::TypeElement typeElement, const Vec3& posMir) {
  AbstractElement& element = pools.Take(typeElement);
  element.node().SetPosition(posMir).SetActive(true);
  element.OnShow();
  return element;
}

void ElementManager::OnCreate() {
  for (const AbstractElement* original : node().FindAllBelow<AbstractElement>())
    pools.AddKind(original->typeElement, *original);
}

}  // namespace Kernova
