/*
 * Starts the effects' movements and timers. Each Show here places the node before anything else,
 * so that a tween sets out from there; the Go_NewScale methods place nothing.
 */
#include "kits/effects/Effects.h"

#include "engine/render/ParticleEmitter.h"

namespace Kernova {

void Effect_std::Show(const Vec3& pos) {
  constexpr float kSeconds = 10;
  PlacedEffect::Show(pos);
  DisposeAfter(kSeconds);
}

void Effect_balloonUp::Show(const Vec3& pos) {
  constexpr float kHeight = 10, kSeconds = 2;
  PlacedEffect::Show(pos);
  // The height is where it ends, not how far it goes: shown at y = 4, it rises 6.
  tween::MoveY(node(), kHeight, kSeconds);
  DisposeAfter(kSeconds);
}

void Effect_Pulj::Show(const Vec3& pos) {
  constexpr float kDistance = 200, kSeconds = 5;
  PlacedEffect::Show(pos);
  tween::Move(node(), pos - kForward * kDistance, kSeconds).SetEase(Ease::Linear);
  DisposeAfter(kSeconds);
}

void Effect_magic::Go_NewScale(float scale) {
  constexpr float kSeconds = 3;
  node().SetLocalScale(Vec3(scale)).Get<ParticleEmitter>().Play();
  DisposeAfter(kSeconds, TimeBase::Unscaled);
}

void Effect_CanEat::Go_NewScale(float scale) {
  constexpr float speedTwist = 0.7f;
  tween::Scale(node(), Vec3(scale), 1).From(kZero);
  const Sequence spin(*this);
  for (const float angle : {90.f, 180.f, 270.f, 0.f}) {
    spin.Append(tween::LocalRotate(node(), kUp * angle, speedTwist).SetEase(Ease::Linear));
  }
  // A second call ends the earlier spin, so two never turn the node at once.
  std::exchange(mySequence, spin.SetLoops(kForever)).Kill();
}

}  // namespace Kernova
