/*
 * Plays the two kinds of press. A pooled hand plays a clip at a point and, for a single tap, hands
 * itself back to the service at the end. The click and the hold share one looping sequence and
 * differ only in their timings.
 */
#include "framework/hands/PressHints.h"

#include "engine/tween/Tweens.h"

namespace Kernova {

void HandAnimation::OnCreate() {
  player = node().GetBelow<ClipPlayer>();
  node().SetActive(false);
}

void HandAnimation::Tap(Vec2 PosCANCAS, bool isOneTab) {
  node().Get<UiRect>().SetAnchoredPosition(PosCANCAS);
  node().SetActive(true);
  player->Restart(TapHand).SetSpeed(handManager->SPEED_ANIM());
  // Without an end callback the hand stays active until the service turns it off or reuses it.
  if (!isOneTab) return;
  player->OnEnd(*this, [this] {
    TurnOff();
    handManager->End_handAnimation(*this);
  });
}

void HandAnimation::TurnOff() {
  player->Stop();
  node().SetActive(false);
}

void HandClick::OnCreate() {
  // Kept once, before any tween moves the hand, so that each start and each round can return to
  // the true resting place.
  hand_just_localPos = hand_just->LocalPosition();
  hand_all->node().SetActive(false);
}

void HandClick::Start(Vec2 posCANCAS, Rhythm rhythm) {
  isWork = true;
  hand_all->SetAnchoredPosition(posCANCAS).node().SetActive(true);
  // A start may interrupt a running round, so ring, hand and pose are all put back first.
  hand_krug->SetLocalScale(kZero);
  hand_just->SetLocalPosition(hand_just_localPos);
  ShowPressed(false);

  // The ring shrinks in a tween of its own, beside the hand's way back and not before it.
  const auto lift = [this, rhythm] {
    ShowPressed(false);
    tween::Scale(*hand_krug, kZero, rhythm.ringShrink).SetEase(Ease::Linear);
  };
  mySequence.Kill();
  // A click round takes 0.5 + 0.2 + 0.3 + 0.5 = 1.5 s, and a hold round 0.5 + 0.2 + 2 + 0.01 =
  // 2.71 s.
  mySequence =
      Sequence(*this)
          .Append(tween::LocalMove(*hand_just, hand_click->LocalPosition(), 0.5f).SetEase(Ease::InQuad))
          .AppendCallback([this] { ShowPressed(true); })
          .Append(tween::Scale(*hand_krug, kOne, 0.2f).SetEase(Ease::OutBack))
          .AppendInterval(rhythm.pause)
          .AppendCallback(lift)
          .Append(tween::LocalMove(*hand_just, hand_just_localPos, rhythm.moveBack))
          .SetLoops(kForever);
}

void HandClick::ShowPressed(bool isPressed) {
  hand_click->SetActive(isPressed);
  hand_just->SetActive(!isPressed);
}

void HandClick::EndClick() {
  mySequence.Kill();
  hand_all->node().SetActive(false);
  isWork = false;
}

}  // namespace Kernova
