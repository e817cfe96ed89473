// The pooled pattern in its bare form, with no behaviour of its own: the kit to copy for a new one.
#pragma once

#include "framework/services/AbstractService.h"
#include "kits/pooling/KitObject.h"
#include "kits/pooling/LiveSet.h"

namespace Kernova {

class AbstractEEE : public KitObject<> {
 public:
  struct Factory : PooledFactory<AbstractEEE> {};

  virtual void Do1() = 0;
};

class EEE : public AbstractEEE {
 public:
  void Do1() override {}
};

struct EEEConfig {};

using EEEFactory = KitInstaller<AbstractEEE, 100>;

class IEEEManager {
 public:
  virtual void Creat() = 0;
  virtual void Del(AbstractEEE& eee) = 0;

 protected:
  ~IEEEManager() = default;
};

class EEEManager : public AbstractService<IEEEManager>, public IEEEManager {
 public:
  void Creat() override { ListEEE.Add(eeeFactory->Create()); }
  void Del(AbstractEEE& eee) override { ListEEE.Del(eee); }

 private:
  Inject<AbstractEEE::Factory> eeeFactory{this};
  LiveSet<AbstractEEE> ListEEE;
};

}  // namespace Kernova
