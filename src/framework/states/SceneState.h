// One layer of the scene-state stack. It is the ISceneState of everything on or below its node, and is
// hidden until the manager pushes it.
#pragma once

#include "framework/services/AbstractService.h"
#include "framework/states/ISceneState.h"

namespace Kernova {

class SceneState : public AbstractService<ISceneState>, public ISceneState, public ISceneStateInternal {
 public:
  bool updateParentState = false;

  bool IsTopmost() const override { return isTopmost; }
  bool IsVisible() const override { return isVisible; }
  int SortingOrder() const override { return sortingOrder; }
  bool UpdateParentState() const override { return updateParentState; }

  void InternalBecomeTopmost() override;
  void InternalResignTopmost() override;
  void InternalActivate() override;
  void InternalDeactivate() override;
  void InternalSetSortingOrder(int order) override;

 private:
  Node& BindingScope() override { return node(); }

  bool isTopmost = false;
  bool isVisible = false;
  int sortingOrder = 0;
};

}  // namespace Kernova
