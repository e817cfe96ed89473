/*
 * Moves a hand over the canvas to act out a drag. The pointing hints turn world places into canvas
 * places once, when shown, and play one sequence on unscaled time. Move8UIManager instead steps
 * its hand on each frame while its overlay is on.
 */
#include "match/hints/MoveHints.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

constexpr float kRestTime = 0.5f;

Tween Stroke(UiRect& hand, Vec2 from, Vec2 to, float time) {
  return tween::AnchoredMove(hand, to, time).From(from);
}

void ShowChoice(Image& choice, const Sprite& picture, Vec2 place) {
  choice.sprite = picture;
  choice.rect().SetAnchoredPosition(place).node().SetActive(true);
}

}  // namespace

void ChoiceUIManager::ShowMove(const Vec3& posMir1, const Vec3& posMir2, const Sprite& sprite1,
                               const Sprite& sprite2) {
  const Vec2 first = MirToCanvas(posMir1), second = MirToCanvas(posMir2);
  ShowChoice(*image1, sprite1, first);
  ShowChoice(*image2, sprite2, second);
  // Out and back take dur each, and the loop runs until HideMove or a new motion kills it.
  NewMotion()
      .Append(Stroke(*ui_hand, first, second, dur))
      .Append(tween::AnchoredMove(*ui_hand, first, dur))
      .SetLoops(kForever)
      .SetUnscaled();
  ShowOverlay();
}

void ChoiceUIManager::OneMove(const Vec3& posMir1, const Vec3& posMir2, float durThis) {
  // An earlier ShowMove may have left the pictures on.
  image1->node().SetActive(false);
  image2->node().SetActive(false);
  NewMotion()
      .Append(Stroke(*ui_hand, MirToCanvas(posMir1), MirToCanvas(posMir2), durThis))
      .SetUnscaled()
      .OnComplete([this] { HideMove(); });
  ShowOverlay();
}

void MoveTargetUIManager::ShowMove(const Vec3& posMir1, const Vec3& posMir2) {
  NewMotion()
      .Append(Stroke(*ui_hand, MirToCanvas(posMir1), MirToCanvas(posMir2), dur))
      .AppendInterval(kRestTime)
      .SetLoops(kForever)
      .SetUnscaled();
  ShowOverlay();
}

void Move8UIManager::OnFrame() {
  if (!IsOverlayOn()) return;
  t += DeltaTime() * speed;
  // The height runs at twice the angle of the width, which crosses the path in the middle. The
  // defaults reach 225 to each side and 85 up and down.
  RT_hand->SetAnchoredPosition({w * std::cos(t), 0.5f * h * std::sin(2 * t)});
}

}  // namespace game
