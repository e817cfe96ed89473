// The scene service of the background crowd. It lends passers to the zones, and turns those near a blast
// into ragdolls, for a coin each. Passers and walk zones stand on the layer "ZonaPasser".
#pragma once

#include "kits/coins/WinCoinManager.h"
#include "kits/crowd/Dead.h"

namespace Kernova {

class ZonaPasser;
class ZonaPasserWalk;

class AbstractPasser : public KitObject<> {
 public:
  struct Factory : PooledFactory<AbstractPasser> {};

  virtual void Run(ZonaPasser& fromZP, ZonaPasser& toZP) = 0;
  virtual void Walk(ZonaPasserWalk& ZPW) = 0;
};

using PasserFactory = KitInstaller<AbstractPasser, 100>;

class IPasserManager {
 public:
  virtual AbstractPasser& Creat() = 0;
  virtual void Del(AbstractPasser& passer) = 0;
  // Also stops the walk zones it reaches from spawning, for good.
  virtual void BigBoom(const Vec3& posMir) = 0;

 protected:
  ~IPasserManager() = default;
};

class PasserManager : public AbstractService<IPasserManager>, public IPasserManager {
 public:
  AbstractPasser& Creat() override { return ListPasser.Add(passerFactory->Create()); }
  void Del(AbstractPasser& passer) override { ListPasser.Del(passer); }
  void BigBoom(const Vec3& posMir) override;

 private:
  Inject<AbstractPasser::Factory> passerFactory{this};
  Inject<IDeadManager> deadManager{this};
  Inject<IWinCoinManager> winCoinManager{this};
  LiveSet<AbstractPasser> ListPasser;
};

}  // namespace Kernova
