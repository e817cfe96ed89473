/*
 * Owns a share of each follow value and ticks it until it is removed.
 */
#include "kits/follow/DoMattManager.h"

#include "engine/runtime/Runtime.h"

namespace Kernova {

void DoMattManager::Adopt(std::shared_ptr<DoMatt_tween> value) {
  ListDoMatt_tween.emplace_back(std::move(value))->Init(*this);
}

void DoMattManager::Remove(const DoMatt_tween& doMatt_tween1) {
  for (std::shared_ptr<DoMatt_tween>& value : ListDoMatt_tween) {
    // Erasing here would shift the indices of a walk whose callback disposes a value.
    if (value.get() == &doMatt_tween1) return value.reset();
  }
}

void DoMattManager::OnFrame() {
  std::erase(ListDoMatt_tween, nullptr);
  for (std::size_t i = 0, count = ListDoMatt_tween.size(); i < count; ++i) {
    // The copied pointer keeps the value alive if its own callback disposes it.
    if (const std::shared_ptr<DoMatt_tween> value = ListDoMatt_tween[i]) value->Update(DeltaTime());
  }
}

}  // namespace Kernova
