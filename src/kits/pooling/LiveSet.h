// The objects that a kit's manager has out in the scene, each once. It keeps them in the order they came,
// so that a run is repeated by its seed.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Object.h"
#include "engine/math/Math.h"
#include "framework/Namespaces.h"

namespace Kernova {

template <class T>
class LiveSet {
 public:
  int Count() const { return static_cast<int>(std::ranges::count_if(items_, &Ref<T>::operator bool)); }
  bool Contains(const T& item) const {
    return std::find(items_.begin(), items_.end(), &item) != items_.end();
  }

  T& Add(T& item) {
    std::erase_if(items_, std::logical_not{});
    if (!Contains(item)) items_.emplace_back(item);
    return item;
  }

  // False if it was not there.
  bool Remove(const T& item) { return std::erase(items_, &item) > 0; }

  void Del(T& item) {
    if (Remove(item)) item.Dispose();
  }

  // The place of the first of the nearest matching items within 10 units, or the zero vector.
  Vec3 NearestPlace(const Vec3& from, auto matches) const {
    constexpr float kReach = 10;
    Vec3 nearest = kZero;
    float least = kReach * kReach;
    for (const Ref<T>& item : items_) {
      if (!item || !matches(*item) || LengthSquared(item->GetPos() - from) >= least) continue;
      nearest = item->GetPos();
      least = LengthSquared(nearest - from);
    }
    return nearest;
  }

 private:
  std::vector<Ref<T>> items_;
};

}  // namespace Kernova
