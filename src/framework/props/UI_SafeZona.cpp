/*
 * Insets the panel by its margins on tall screens and resets its offsets to zero on others.
 */
#include "framework/props/UI_SafeZona.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

namespace Kernova {

void UI_SafeZona::UpdatePanel2() {
  constexpr float kTallScreen = 0.5f;
  const float now = Camera::Main().Aspect();
  if (std::exchange(aspect, now) == now) return;
  // 1080 by 2400 gives 0.45 and is tall; 1080 by 1920 gives 0.5625 and is not.
  const bool isTall = aspect <= kTallScreen;
  node().Get<UiRect>().SetOffsets(isTall ? Vec2(0, bottomMargin) : Vec2(),
                                  isTall ? Vec2(0, -topMargin) : Vec2());
}

}  // namespace Kernova
