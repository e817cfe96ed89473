// The draws and the countdown that all fight loops and attack rules share.
#pragma once

#include "engine/runtime/Runtime.h"
#include "framework/utilities/Rand.h"

namespace game {

// No two hits are quite as strong, or quite as far apart.
inline float Spread(float value) { return value * Rand::Float(0.8f, 1.2f); }

// Seconds until a fighter looks again. It varies so that an army's searches fall into different frames.
inline float GlanceDelay() { return Rand::Float(0.2f, 0.4f); }

// Takes this frame off a timer; true once it has run out.
inline bool CountDown(float& seconds) { return (seconds -= DeltaTime()) <= 0; }

// Within ± `reach` on each axis.
inline Vec2 RandomOffset(Vec2 reach) {
  const float x = Rand::Float(-reach.x, reach.x);
  return {x, Rand::Float(-reach.y, reach.y)};
}

}  // namespace game
