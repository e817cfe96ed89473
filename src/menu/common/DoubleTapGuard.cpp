/*
 * Puts the shield under the finger for 0.3 seconds after a tap, and has a layer's opening and
 * closing call for it.
 */
#include "menu/common/DoubleTapGuard.h"

#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"

namespace game {

void DoubleTapGuard::CoverLastTap() {
  constexpr float kDoubleTapSeconds = 0.3f;
  const Input& input = TheRuntime().input();
  if (!input.WasReleased()) return;
  shield->SetPosition({input.Position(), 0}).SetActive(true);
  // An earlier timer would lift the new shield too soon.
  lifting.Kill();
  lifting = tween::DelayedCall(
      *this, kDoubleTapSeconds, [this] { shield->SetActive(false); }, TimeBase::Unscaled);
}

void GuardedLayer::OnEnable() {
  Observe(layer->OnActivate);
  Observe(layer->OnDeactivate);
}

}  // namespace game
