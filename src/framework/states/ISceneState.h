// A layer of the scene (a page, a window, an overlay) as the components on it see it: its flags, and
// the steps and notices they can subscribe to. Inject<ISceneState> gives a component its own layer.
#pragma once

#include "framework/services/ObserverList.h"

namespace Kernova {

struct IOnUpdate : Observer<IOnUpdate, float> {};
struct IOnUpdateDuringPause : Observer<IOnUpdateDuringPause, float> {};
struct IOnFixedUpdate : Observer<IOnFixedUpdate> {};
struct IOnLateUpdate : Observer<IOnLateUpdate, float> {};
struct IOnRareUpdate : Observer<IOnRareUpdate, float> {};
struct IOnHandleInput : Observer<IOnHandleInput, float> {};
struct IOnStateActivate : Observer<IOnStateActivate> {};
struct IOnStateDeactivate : Observer<IOnStateDeactivate> {};
struct IOnStateBecomeTopmost : Observer<IOnStateBecomeTopmost> {};
struct IOnStateResignTopmost : Observer<IOnStateResignTopmost> {};
struct IOnStateSortingOrderChanged : Observer<IOnStateSortingOrderChanged, int> {};

class ISceneState {
 public:
  virtual bool IsTopmost() const = 0;
  virtual bool IsVisible() const = 0;
  virtual int SortingOrder() const = 0;
  // False pauses every layer beneath this one.
  virtual bool UpdateParentState() const = 0;

  ObserverList<IOnUpdate> OnUpdate;
  ObserverList<IOnUpdateDuringPause> OnUpdateDuringPause;
  ObserverList<IOnFixedUpdate> OnFixedUpdate;
  ObserverList<IOnLateUpdate> OnLateUpdate;
  ObserverList<IOnRareUpdate> OnRareUpdate;
  ObserverList<IOnStateActivate> OnActivate;
  ObserverList<IOnStateDeactivate> OnDeactivate;
  ObserverList<IOnStateBecomeTopmost> OnBecomeTopmost;
  ObserverList<IOnStateResignTopmost> OnResignTopmost;
  ObserverList<IOnStateSortingOrderChanged> OnSortingOrderChanged;

 protected:
  ~ISceneState() = default;
};

// For the stack's manager alone. Each notifies only when it changes something.
class ISceneStateInternal {
 public:
  virtual void InternalBecomeTopmost() = 0;
  virtual void InternalResignTopmost() = 0;
  virtual void InternalActivate() = 0;
  virtual void InternalDeactivate() = 0;
  virtual void InternalSetSortingOrder(int order) = 0;

 protected:
  ~ISceneStateInternal() = default;
};

}  // namespace Kernova
