// How an entry of a match window makes its appearance.
#pragma once

#include "engine/tween/Tweens.h"
#include "framework/Namespaces.h"

namespace game {

inline void PopIn(Node& entry) {
  constexpr float kPopTime = 0.5f;
  entry.SetActive(true);
  tween::Kill(entry);
  tween::Scale(entry, kOne, kPopTime).From(kZero);
}

}  // namespace game
