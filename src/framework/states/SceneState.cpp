/*
 * Stores each new flag or order before notifying, so an observer that asks the layer during the
 * notice already reads the new value. Setting order 2 on a layer at 2 stays silent.
 */
#include "framework/states/SceneState.h"

#include <utility>

namespace Kernova {

void SceneState::InternalBecomeTopmost() {
  if (!std::exchange(isTopmost, true)) OnBecomeTopmost.Notify();
}

void SceneState::InternalResignTopmost() {
  if (std::exchange(isTopmost, false)) OnResignTopmost.Notify();
}

void SceneState::InternalActivate() {
  if (!std::exchange(isVisible, true)) OnActivate.Notify();
}

void SceneState::InternalDeactivate() {
  if (std::exchange(isVisible, false)) OnDeactivate.Notify();
}

void SceneState::InternalSetSortingOrder(int order) {
  if (std::exchange(sortingOrder, order) != order) OnSortingOrderChanged.Notify(order);
}

}  // namespace Kernova
