/*
 * Every subscription made here leaves a shared handle in one vector, and that vector is what Clear
 * walks to end them.
 */
#include "framework/services/ObserverHandleManager.h"

#include <algorithm>

namespace Kernova {

ObserverHandlePtr ObserverHandleManager::Alloc() {
  return handles.emplace_back(std::make_shared<ObserverHandle>());
}

void ObserverHandleManager::Add(ObserverHandlePtr handle) {
  if (handle) handles.push_back(std::move(handle));
}

ObserverHandlePtr ObserverHandleManager::Observe(IObserverList& observable, Object& observer) {
  ObserverHandlePtr handle;
  Observe(handle, observable, observer);
  return handle;
}

void ObserverHandleManager::Observe(ObserverHandlePtr& handle, IObserverList& observable, Object& observer) {
  // The handle stays empty if the list ignores the observer, and Add then records nothing.
  observable.AddUntyped(handle, &observer);
  Add(handle);
}

void ObserverHandleManager::Unobserve(const ObserverHandlePtr& handle) {
  if (!handle) return;
  handle->Dispose();
  if (const auto record = std::ranges::find(handles, handle); record != handles.end()) handles.erase(record);
}

void ObserverHandleManager::Clear() {
  // Dropping the pointers would not be enough: a caller may hold a handle too, and its
  // subscription would live on.
  for (const ObserverHandlePtr& handle : handles) handle->Dispose();
  handles.clear();
}

}  // namespace Kernova
