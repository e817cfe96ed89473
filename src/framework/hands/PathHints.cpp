/*
 * Runs the looping hints that move the shared hand along a line. Each show call builds one round
 * as a tween sequence and gives it to Repeat, which replaces the running one; Stop kills the loop
 * and hides the hand.
 */
#include "framework/hands/PathHints.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/utilities/Matt.h"

namespace Kernova {

void PathHint::Repeat(const Sequence& round) {
  // The old loop never ends by itself, so it must be killed before its handle is overwritten.
  mySequence.Kill();
  mySequence = round.SetLoops(kForever).SetUnscaled();
  isWork = true;
}

bool PathHint::Stop() {
  // An idle hint must not switch off the shared hand, which another hint may be using.
  if (!std::exchange(isWork, false)) return false;
  mySequence.Kill();
  handStatic().node().SetActive(false);
  return true;
}

void HandPingPong::ShowPingPong(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) {
  handStatic().node().SetActive(true);
  Repeat(Sequence(*this)
             .Append(tween::AnchoredMove(handStatic(), pos2CANCAS, dur).From(pos1CANCAS))
             .Append(tween::AnchoredMove(handStatic(), pos1CANCAS, dur)));
}

void TrailHint::Show(Vec2 from, Vec2 to, float dur, Ease ease, float pause) {
  Node& trail = line->SetAnchoredPosition(from).node();
  // The trail starts at zero length, turned along the path. As the line is one unit long, its
  // scale is the distance: from (0, 0) to (300, 400) it grows to 500.
  trail.SetLocalRotation(Euler(0, 0, Matt::Get_cornerFromVektor_right0(to - from)))
      .SetLocalScale({0, 1, 1})
      .SetActive(true);
  // The hand is hidden during the pause while the trail stays at full length; the next round
  // starts both again. A slider with a duration of 1 rests 0.5, so its round takes 1.5.
  Repeat(Sequence(*this)
             .AppendCallback([this] { handStatic().node().SetActive(true); })
             .Append(tween::AnchoredMove(handStatic(), to, dur).From(from).SetEase(ease))
             .Join(tween::ScaleX(trail, Distance(from, to), dur).From(0.f).SetEase(ease))
             .AppendCallback([this] { handStatic().node().SetActive(false); })
             .AppendInterval(pause));
}

void TrailHint::Hide() {
  if (Stop()) line->node().SetActive(false);
}

}  // namespace Kernova
