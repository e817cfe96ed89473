// The base of nearly every scene component. It subscribes in OnEnable, one Observe per list, and
// loses every subscription when it is disabled; an override of OnDisable calls this one first.
#pragma once

#include "engine/scene/Node.h"
#include "framework/services/ObserverHandleManager.h"

namespace Kernova {

class AbstractBehaviour : public Component {
 public:
  void OnDisable() override { ObserversClear(); }

 protected:
  void Observe(IObserverList& observable) { Observers.Observe(observable, *this); }
  // Keeps the subscription in `handle`, so that Unobserve can end it early.
  void Observe(ObserverHandlePtr& handle, IObserverList& observable) {
    Observers.Observe(handle, observable, *this);
  }
  void Unobserve(const ObserverHandlePtr& handle) { Observers.Unobserve(handle); }
  void ObserversClear() { Observers.Clear(); }

  ObserverHandleManager Observers;
};

}  // namespace Kernova
