// Lends ready-made world effects and projectiles, so that a battle creates none. Its originals are its
// children that carry a pool element. A pool never refuses: it grows.
#pragma once

#include "framework/pools/KindPools.h"
#include "framework/services/AbstractService.h"

namespace Kernova {

enum class TypePool {
  not_ = 0,
  PX_attak = 21,
  PX_openCell = 23,
  FX_StarBoom = 24,
  PX_BigBoom = 25,
  PX_BoomArea = 26,
  PX_Upgrade = 51,
  arrow1 = 201,
  arrow2 = 202,
  arrow3 = 203,
  Game_Root = 501,
  Game_ShporMy = 502,
  Game_ShporEnemy = 503,
};

class IPoolElement {
 public:
  virtual TypePool typePool() const = 0;
  // Copies made in advance.
  virtual int countPool() const = 0;
  virtual void Init() = 0;
  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
  virtual void Do1() = 0;
  virtual Node& GetNode() const = 0;

 protected:
  ~IPoolElement() = default;
};

class IPoolManager {
 public:
  // Placed, active and shown. The caller may re-parent it.
  virtual Node& Get_element(TypePool typePool, const Vec3& posMir, const Quat& rotMir = {}) = 0;
  // A second give-back of one lending does nothing; a node that no pool made is a KeyNotFoundError.
  virtual void DoHide(Node& element) = 0;

 protected:
  ~IPoolManager() = default;
};

class PoolManager : public AbstractService<IPoolManager>, public IPoolManager {
 public:
  Node& Get_element(TypePool typePool, const Vec3& posMir, const Quat& rotMir = {}) override;
  void DoHide(Node& element) override;

  void OnCreate() override;

 private:
  KindPools<TypePool, IPoolElement> pools;
};

}  // namespace Kernova
