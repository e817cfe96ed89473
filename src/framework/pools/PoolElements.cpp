#include "framework/pools/PoolElements.h"

#include "engine/tween/Tweens.h"

namespace Kernova {

void TimePoolElem::OnShow() {
  tween::DelayedCall(
      *this, timeHide, [this] { poolManager->DoHide(node()); }, TimeBase::Unscaled);
}

// A copy that came back early must not be taken from its next borrower by the old timer.
void TimePoolElem::OnHide() { tween::Kill(*this); }

void PSPoolElem::Init() {
  const auto emitters = node().FindAllBelow<ParticleEmitter>();
  PS.assign(emitters.begin(), emitters.end());
}

void PSPoolElem::OnShow() {
  for (const Ref<ParticleEmitter>& emitter : PS) emitter->Play();
  TimePoolElem::OnShow();
}

void LinePoolElem::Set_line(const Vec3& pos1, const Vec3& pos2) {
  myLineRenderer->SetPoint(0, pos1);
  myLineRenderer->SetPoint(1, pos2);
}

}  // namespace Kernova
