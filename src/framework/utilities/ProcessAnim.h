// Per-frame steps of an animated value whose state the caller keeps. One way takes `sec` seconds.
#pragma once

namespace Kernova::ProcessAnim {

// Swings between the bounds.
constexpr void ProcessAnimation(float min, float max, float sec, bool& goUp, float& now, float deltaTime) {
  now += (goUp ? 1.f : -1.f) * (max - min) / sec * deltaTime;
  if (now > max) now = max, goUp = false;
  if (now < min) now = min, goUp = true;
}

// Runs to the finish and jumps back to the start.
constexpr void ProcessAnimation2(float start, float finish, float sec, float& now, float deltaTime) {
  now += (finish - start) / sec * deltaTime;
  if (start < finish ? now > finish : now < finish) now = start;
}

}  // namespace Kernova::ProcessAnim
