/*
 * Showing brings the layer up before its notice, while hiding leaves the layer up and puts off the
 * decision to a delayed check over the whole dictionary.
 */
#include "framework/overlays/notices/UIJustManager.h"

#include "engine/tween/Tweens.h"

namespace Kernova {

void UIJustManager::ShowUIJust(TypeUIJust typeUIJust) {
  ShowOverlay();
  Notice(typeUIJust).DoShow();
}

void UIJustManager::HideUIJust(TypeUIJust typeUIJust) {
  constexpr float kLongestHiding = 3;
  Notice(typeUIJust).DoHide();
  // The layer outlasts the hiding notice by this wait; a notice shown meanwhile reports IsShow, so
  // the check keeps the layer.
  tween::DelayedCall(
      *this, kLongestHiding, [this] { HideOverlayIfUnused(); }, TimeBase::Unscaled);
}

void UIJustManager::HideOverlayIfUnused() {
  if (std::ranges::none_of(Dictionary_Type_IJust, [](const auto& entry) { return entry.second->IsShow(); }))
    HideOverlay();
}

void UIJustManager::OnCreate() {
  AbstractOverlay::OnCreate();
  for (IJustElem* notice : node().FindAllBelow<IJustElem>(Reach::All)) {
    AddUnique(Dictionary_Type_IJust, notice->typeUIJust(), notice);
    notice->Init();
  }
}

}  // namespace Kernova
