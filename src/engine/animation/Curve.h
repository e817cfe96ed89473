// A value that changes over time, given by a few keys. It is a plain value, read by clips and by
// whatever else needs a hand-drawn shape:  Curve bump{{0, 0}, {0.3f, 1, Ease::OutQuad}, {1, 0}};
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

template <class T>
class Keyframes {
 public:
  struct Key {
    float time;
    T value;
    Ease ease = Ease::InOutSine;  // of the way here from the key before
  };

  // Zero at all times.
  Keyframes() = default;
  // Throws InvalidOperationError unless the keys are in order of time. Two at one time make a jump.
  Keyframes(std::initializer_list<Key> keys) : keys_(keys) {
    if (!std::ranges::is_sorted(keys_, {}, &Key::time)) throw InvalidOperationError("keys out of order");
  }

  // From time 0 to time 1.
  static Keyframes Linear(const T& from, const T& to) { return {{0, from}, {1, to, Ease::Linear}}; }

  // Before the first key and after the last, their values hold.
  T Evaluate(float time) const {
    if (keys_.empty()) return T(0);
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys_.end()) return last.value;
    return LerpUnclamped(last.value, next->value,
                         Eased(next->ease, InverseLerp(last.time, next->time, time)));
  }

 private:
  std::vector<Key> keys_;
};

using Curve = Keyframes<float>;

}  // namespace engine
