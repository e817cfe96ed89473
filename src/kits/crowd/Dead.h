// Pooled ragdolls, flung by a blast. One lies where it falls until it is deleted.
#pragma once

#include "engine/physics3d/RigidBody.h"
#include "framework/services/AbstractService.h"
#include "kits/pooling/KitObject.h"
#include "kits/pooling/LiveSet.h"

namespace Kernova {

class AbstractDead : public KitObject<> {
 public:
  struct Factory : PooledFactory<AbstractDead> {};

  virtual void Fly(const Vec3& posMir, const Vec3& dir) = 0;
};

// On the node of its rigid body.
class Dead : public AbstractDead {
 public:
  void Fly(const Vec3& posMir, const Vec3& dir) override {
    constexpr float kFlingSpeed = 20;
    node().SetPosition(posMir).Get<RigidBody>().SetVelocity(Normalized(dir) * kFlingSpeed);
  }
};

using DeadFactory = KitInstaller<AbstractDead, 100>;

class IDeadManager {
 public:
  virtual void Creat(const Vec3& posMir, const Vec3& dir) = 0;
  virtual void Del(AbstractDead& dead) = 0;

 protected:
  ~IDeadManager() = default;
};

class DeadManager : public AbstractService<IDeadManager>, public IDeadManager {
 public:
  void Creat(const Vec3& posMir, const Vec3& dir) override {
    ListDead.Add(deadFactory->Create()).Fly(posMir, dir);
  }
  void Del(AbstractDead& dead) override { ListDead.Del(dead); }

 private:
  Inject<AbstractDead::Factory> deadFactory{this};
  LiveSet<AbstractDead> ListDead;
};

}  // namespace Kernova
