// The base of every service: a component that binds itself as T, its own class or an interface it
// implements, for its whole scene (or for the run, if it stands outside the scenes).
//
//   class WindManager : public AbstractService<IWindManager>, public IWindManager { ... };
#pragma once

#include "framework/services/AbstractBehaviour.h"

namespace Kernova {

template <class T>
class AbstractService : public AbstractBehaviour {
 public:
  // An override calls this first. Injected fields are not filled yet.
  void InstallBindings() override { BindingScope().OwnContainer().template Bind<T>(dynamic_cast<T&>(*this)); }

 protected:
  // The node whose subtree receives this service.
  virtual Node& BindingScope() { return node().SceneRoot(); }
};

}  // namespace Kernova
