/*
 * Gates the frame step of a follow value: Update lets DoUpdate run only while a motion is on and
 * its start delay has run out. Starting a motion from rest also begins a tween that raises the
 * speed share from 0 to 1, and stopping it rearms both.
 */
#include "kits/follow/DoMatt.h"

#include "engine/tween/Tweens.h"
#include "kits/follow/DoMattManager.h"

namespace Kernova {

void DoMatt_tween::Init(DoMattManager& doMattManager1) {
  doMattManager = doMattManager1;
  isNeedMove = isFade = isDelay = false;
}

void DoMatt_tween::Dispose() {
  if (doMattManager) doMattManager->Remove(*this);
}

void DoMatt_tween::Set_Delay(float delayTime1) {
  isDelay = delayTime1 != 0;
  if (!isDelay) return;
  delayTime = delayTime1;
  isDelayNow = false;
  delayNow_durring = 0;
}

void DoMatt_tween::Set_Fade(float fadeTime1) {
  isFade = fadeTime1 != 0;
  if (!isFade) return;
  fadeTime = fadeTime1;
  fade_speed01 = 0;
  isNeedDoFade = true;
}

void DoMatt_tween::Move_Start() {
  // A new wanted value in mid-motion comes through here too and must not begin the delay again.
  if (isDelay && !isNeedMove) {
    isDelayNow = true;
    delayNow_durring = delayTime;
  }
  isNeedMove = true;
  Fade_Start();
}

void DoMatt_tween::Move_Stop() {
  isNeedMove = false;
  Fade_Stop();
}

void DoMatt_tween::Fade_Start() {
  if (!isFade || !std::exchange(isNeedDoFade, false)) return;
  fade_speed01 = 0;
  Tweener_speedFade.Kill();
  Tweener_speedFade = tween::Value(*this, 0.f, 1.f, fadeTime, [this](float share) { fade_speed01 = share; });
}

void DoMatt_tween::Fade_Stop() {
  if (!isFade) return;
  Tweener_speedFade.Kill();
  isNeedDoFade = true;
  fade_speed01 = 0;
}

void DoMatt_tween::Update(float deltaTime) {
  if (!isNeedMove) return;
  // With a delay of 0.5 and frames of 0.2, the third frame reaches -0.1 and moves by its full 0.2.
  if (isDelayNow && (delayNow_durring -= deltaTime) > 0) return;
  isDelayNow = false;
  DoUpdate(deltaTime);
}

Vec3 DoMatt_rot::Stepped(float radians) const {
  const float degrees = radians * kRadToDeg;
  // A zero vector gives no direction to turn to, so the value stays put.
  if (Normalized(posNeed) == kZero) return posNow;
  if (AngleBetween(posNow, posNeed) <= degrees) {
    // Each turn changes the length by a hair, which must not keep it from arriving.
    const float stretch = Length(posNow) / Length(posNeed);
    return std::abs(stretch - 1) < 1e-4f ? posNeed : posNeed * stretch;
  }
  return AngleAxis(degrees, glm::axis(FromToRotation(posNow, posNeed))) * posNow;
}

}  // namespace Kernova
