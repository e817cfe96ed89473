/*
 * Indexes the gesture components below the node by kind, so that a lookup needs no search of the
 * tree.
 */
#include "framework/input/UserActionManager.h"

namespace Kernova {

void UserActionManager::Init() {
  // Emptied first, so that a repeated Init doesn't meet its own earlier entries.
  dict_TypeUserAction_UserAction.clear();
  for (UserAction* gesture : node().FindAllBelow<UserAction>()) {
    AddUnique(dict_TypeUserAction_UserAction, gesture->Get_TypeUserAction(), gesture);
  }
}

UserAction& UserActionManager::Get_UserAction(TypeUserAction typeUserAction) const {
  return *Lookup(dict_TypeUserAction_UserAction, typeUserAction);
}

void UserActionManager::InstallBindings() {
  AbstractService::InstallBindings();
  Init();
}

}  // namespace Kernova
