// The subscriptions of one subscriber, kept so that they can all be ended at once.
#pragma once

#include <vector>

#include "framework/services/ObserverList.h"

namespace Kernova {

class ObserverHandleManager {
 public:
  // A detached handle that is already recorded.
  ObserverHandlePtr Alloc();
  void Add(ObserverHandlePtr handle);

  // Both subscribe nothing for an observer that does not implement the list's interface.
  ObserverHandlePtr Observe(IObserverList& observable, Object& observer);
  void Observe(ObserverHandlePtr& handle, IObserverList& observable, Object& observer);

  void Unobserve(const ObserverHandlePtr& handle);
  void Clear();

 private:
  std::vector<ObserverHandlePtr> handles;
};

}  // namespace Kernova
