#include "framework/props/UI_SafeZona.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

namespace Kernova {

void UI_SafeZona::UpdatePanel2() {
  constexpr float kTallScreen = 0.5f;
  const float now = Camera::Main().Aspect();
  if (std::exchange(aspect, now) == now) return;
  node().Get<UiRect>().Stretch(aspect <= kTallScreen ? Edges(0, topMargin, 0, bottomMargin) : Edges());
}

}  // namespace Kernova
