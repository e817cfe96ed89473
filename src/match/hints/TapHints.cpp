/*
 * Switches marks off and on again so that they start over. The left, right and numbered marks
 * count frames and seconds in TapMark, driven by the scene's update, while TapTargetUIManager uses
 * a sequence. Placing its mark does not show the overlay, which is ShowTap's work.
 */
#include "match/hints/TapHints.h"

namespace game {

constexpr float kBlinkGap = 0.01f;
constexpr float kPixelMarkTime = 0.4f, kWorldMarkTime = 0.5f;

void TapMark::Restart(Node& mark) {
  mark.SetActive(false);
  // A Step later in the same frame takes the first count, so with 1 the mark would come back
  // before a frame was drawn without it.
  framesUntilShown = 2;
  secondsUntilHidden = 0;
}

void TapMark::Step(Node& mark, float timeDelta, float showTime) {
  // Hiding is handled before showing, so a fresh showTime is not shortened by the step that starts
  // it.
  if (secondsUntilHidden > 0 && (secondsUntilHidden -= timeDelta) <= 0) mark.SetActive(false);
  if (framesUntilShown > 0 && --framesUntilShown == 0) {
    mark.SetActive(true);
    secondsUntilHidden = showTime;
  }
}

void OneTapUIManager::OnStart() {
  GOB_tapL->SetActive(false);
  GOB_tapR->SetActive(false);
}

void OneTapUIManager::Do(On<IOnUpdate>, float timeDelta) {
  left.Step(*GOB_tapL, timeDelta, Hide_acrossSec);
  right.Step(*GOB_tapR, timeDelta, Hide_acrossSec);
}

void TwoTapUIManager::OnCreate() {
  TapHint::OnCreate();
  // Tab uses one index for both lists, so they need equal lengths.
  marks.resize(GOBs_tap.size());
}

void TwoTapUIManager::OnStart() {
  for (const Ref<Node>& mark : GOBs_tap) mark->SetActive(false);
}

void TwoTapUIManager::Do(On<IOnUpdate>, float timeDelta) {
  if (!IsOverlayOn()) return;
  for (std::size_t i = 0; i < marks.size(); ++i) marks[i].Step(*GOBs_tap[i], timeDelta, Hide_acrossSec);
}

void TapTargetUIManager::ShowTap() {
  if (SET_isWork) ShowOverlay();
}

void TapTargetUIManager::HideTap() {
  if (SET_isWork) HideOverlay();
}

void TapTargetUIManager::Tab(const Vec3& posMir) {
  if (!SET_isWork) return;
  // Ends a running blink, whose last callback would switch this mark off.
  NewMotion();
  target->SetAnchoredPosition(MirToCanvas(posMir)).node().SetActive(true);
}

void TapTargetUIManager::TabOne(Vec2 posPIXEL) {
  if (SET_isWork) Blink(PixelToCanvas(posPIXEL), kPixelMarkTime);
}

void TapTargetUIManager::TabOne(const Vec3& posMir) {
  if (SET_isWork) Blink(MirToCanvas(posMir), kWorldMarkTime);
}

void TapTargetUIManager::Blink(Vec2 place, float showTime) {
  target->SetAnchoredPosition(place).node().SetActive(false);
  NewMotion()
      .AppendInterval(kBlinkGap)
      .AppendCallback([this] { target->node().SetActive(true); })
      .AppendInterval(showTime)
      .AppendCallback([this] { target->node().SetActive(false); });
}

}  // namespace game
