/*
 * Keeps the list of scripts and lends them pooled elements. A script takes an element with
 * Get_IFlyElem, which also raises the layer, and hands it back through Put_GOB; the return of the
 * last one hides the layer.
 */
#include "framework/overlays/fly/UIFlyManager.h"

namespace Kernova {

std::shared_ptr<FlyScript> UIFlyManager::CreateFly(TypeUIFly typeUIFly) {
  return listFlyScript.emplace_back(std::make_shared<FlyScript>(*this, typeUIFly));
}

void UIFlyManager::DestroyFly(FlyScript& flyScript) {
  const auto entry =
      std::ranges::find(listFlyScript, &flyScript, [](const auto& script) { return script.get(); });
  // A second call finds nothing and returns, as when a callback destroys a script that
  // Play_andDestroy then destroys too.
  if (entry == listFlyScript.end()) return;
  // Cancelled first, since the erase may release the last reference to the script.
  flyScript.Destroy();
  listFlyScript.erase(entry);
}

Node& UIFlyManager::Get_target(TypeUIFly_target typeUIFly_target) const {
  return *Lookup(Dictionary_TypeTarget_TFM, typeUIFly_target);
}

IFlyElem& UIFlyManager::Get_IFlyElem(TypeUIFly typeUIFly, Vec2 from_posPixel) {
  ShowOverlayOnTop();
  IFlyElem& element = pools.Take(typeUIFly);
  element.GetNode().SetLocalScale(kOne).SetActive(true);
  element.GetNode().SetPosition({from_posPixel, 0});
  element.OnShow();
  listActiv.emplace_back(element.GetNode());
  return element;
}

void UIFlyManager::Put_GOB(Node& element) {
  // A node that didn't come from the pools is only switched off.
  if (!pools.Made(element)) return element.SetActive(false);
  pools.GiveBack(element);
  std::erase(listActiv, &element);
  if (listActiv.empty()) HideOverlay();
}

void UIFlyManager::OnCreate() {
  AbstractOverlay::OnCreate();
  _mainCamera = Camera::FindMain();
  for (const FlyTarget& target : listFlyTarget) {
    AddUnique(Dictionary_TypeTarget_TFM, target.typeUIFly_target, target.transform_target);
  }
  for (const IFlyElem* original : node().FindAllBelow<IFlyElem>())
    pools.AddKind(original->typeUIFly(), *original);
}

void UIFlyManager::OnDestroy() {
  for (const auto& script : listFlyScript) script->Destroy();
}

}  // namespace Kernova
