/*
 * Runs a notice through showing and hiding, with isShow turning repeated calls into no-ops. DoShow
 * first ends a hiding still under way, then animates the notice in and may start a timer; DoHide
 * stops the timer and animates the notice out. An animated hiding switches the node off only at
 * its end, once any move or shrinking is undone.
 */
#include "framework/overlays/notices/OneJustElem.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Kernova {

using Style = TypeOneJustElem_show;

void OneJustElem::Init() {
  UIElemExtension::Init();
  node().SetActive(false);
  isShow = false;
}

void OneJustElem::DoShow() {
  if (std::exchange(isShow, true)) return;
  if (hiding.IsPlaying()) AbandonHiding();
  AnimateIn();
  if (!isAutoHide) return;
  autoHide = tween::DelayedCall(
      *this, timeShow, [this] { uiJustManager->HideUIJust(_typeUIJust); }, TimeBase::Unscaled);
}

void OneJustElem::DoHide() {
  if (!isShow) return;
  // Otherwise an old timer could end a later showing: with a timeShow of 2, a notice hidden after
  // 0.5 seconds and shown again at 1 would go at 2 instead of 3.
  autoHide.Kill();
  tween::Kill(node());
  AnimateOut();
  isShow = false;
}

void OneJustElem::AnimateIn() {
  switch (typeOneJustElem_show) {
    case Style::not_: break;
    case Style::fade: tween::Fade(node().Get<CanvasGroup>(), 1, duringShow).From(0.f); break;
    case Style::scale: tween::Scale(node(), kOne, duringShow).From(kZero).SetEase(EaseShow); break;
    default: throw OutOfRangeError("typeOneJustElem_show");
  }
  node().SetActive(true);
}

void OneJustElem::AnimateOut() {
  constexpr Vec3 kScaleOnArrival(0.1f);
  // Remembered before the FromToUI move, so that FinishHiding can put the node back for its next
  // showing.
  homePosition = node().Position();
  switch (typeOneJustElem_hide) {
    case Style::not_: return node().SetActive(false);
    case Style::scale: hiding = tween::Scale(node(), kZero, duringHide); break;
    case Style::fade: hiding = tween::Fade(node().Get<CanvasGroup>(), 0, duringHide); break;
    case Style::FromToUI:
      hiding = Sequence(node())
                   .Append(tween::Move(node(), ToTFM->Position(), duringHide))
                   .Join(tween::Scale(node(), kScaleOnArrival, duringHide).SetEase(Ease::InQuad));
      break;
    default: throw OutOfRangeError("typeOneJustElem_hide");
  }
  hiding.OwnedBy(*this).OnComplete([this] { FinishHiding(); });
}

void OneJustElem::FinishHiding() {
  if (typeOneJustElem_hide == Style::FromToUI) node().SetPosition(homePosition);
  // The scale style ends at 0 and FromToUI at 0.1, while a fade leaves the scale alone.
  if (typeOneJustElem_hide != Style::fade) node().SetLocalScale(kOne);
  node().SetActive(false);
}

// Left to run, the hiding would take the notice away again.
void OneJustElem::AbandonHiding() {
  hiding.Complete();
  if (typeOneJustElem_hide == Style::fade) node().Get<CanvasGroup>().opacity = 1;
}

}  // namespace Kernova
