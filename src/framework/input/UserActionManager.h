// The registry of a scene's gestures. It collects the gesture components on and below its node when it
// is installed, and hands them out by kind.
#pragma once

#include <map>

#include "framework/services/AbstractService.h"

namespace Kernova {

enum class TypeUserAction { not_ = 0, Card = 10 };

class UserAction : public AbstractBehaviour {
 public:
  virtual TypeUserAction Get_TypeUserAction() const = 0;
  // Whether the gesture is in progress.
  virtual bool IS_Action() const = 0;
};

class IUserActionManager {
 public:
  // Collects the gestures anew.
  virtual void Init() = 0;
  virtual UserAction& Get_UserAction(TypeUserAction typeUserAction) const = 0;

 protected:
  ~IUserActionManager() = default;
};

class UserActionManager : public AbstractService<IUserActionManager>, public IUserActionManager {
 public:
  void Init() override;
  UserAction& Get_UserAction(TypeUserAction typeUserAction) const override;

  void InstallBindings() override;

 private:
  std::map<TypeUserAction, Ref<UserAction>> dict_TypeUserAction_UserAction;
};

}  // namespace Kernova
