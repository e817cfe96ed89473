// Pooled projectiles that fly straight at a fixed speed, moved by their layer's frames and not by
// physics. They touch nothing on the way, and go back to their pool when they arrive.
#pragma once

#include "framework/services/AbstractService.h"
#include "framework/states/ISceneState.h"
#include "kits/pooling/KitObject.h"
#include "kits/pooling/LiveSet.h"

namespace Kernova {

struct ParamBullet2Factory {
  Vec3 posStart, posFinish;
};

class AbstractBullet2 : public KitObject<ParamBullet2Factory> {
 public:
  struct Factory : PooledFactory<AbstractBullet2, ParamBullet2Factory> {};
};

using Bullet2Factory = KitInstaller<AbstractBullet2, 50>;

class IBullet2Manager {
 public:
  virtual float SPEED_BULLET() const = 0;
  virtual void Shot(const Vec3& posStart, const Vec3& posFinish) = 0;
  // Both ignore a projectile that is not in flight.
  virtual void Bullet2HitTarget(AbstractBullet2& bullet) = 0;
  virtual void DelBullet2(AbstractBullet2& bullet) = 0;

 protected:
  ~IBullet2Manager() = default;
};

class Bullet2Manager : public AbstractService<IBullet2Manager>, public IBullet2Manager {
 public:
  float speed_bullet = 30;

  float SPEED_BULLET() const override { return speed_bullet; }
  void Shot(const Vec3& posStart, const Vec3& posFinish) override {
    ListActivBullet2.Add(bullet2Factory->Create({posStart, posFinish}));
  }
  void Bullet2HitTarget(AbstractBullet2& bullet) override { DelBullet2(bullet); }
  void DelBullet2(AbstractBullet2& bullet) override { ListActivBullet2.Del(bullet); }

 private:
  Inject<AbstractBullet2::Factory> bullet2Factory{this};
  LiveSet<AbstractBullet2> ListActivBullet2;
};

class Bullet2_std : public AbstractBullet2, public IOnUpdate {
 public:
  void OnSpawned(ParamBullet2Factory param, Pool& lender) override;
  void OnEnable() override { Observe(state->OnUpdate); }
  void Do(On<IOnUpdate>, float timeDelta) override;

 private:
  void Reset() override;

  Inject<IBullet2Manager> bulletManager{this};
  Inject<ISceneState> state{this};
  Vec3 _posFinish;
  bool isFly = true;
};

}  // namespace Kernova
