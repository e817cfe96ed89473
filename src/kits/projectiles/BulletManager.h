// The scene service for projectiles that are rigid bodies. It lends them, and judges each contact they
// report: it asks what was touched for its kind, lets the projectile apply its rule, and tells the target.
#pragma once

#include <span>

#include "engine/physics3d/RigidBody.h"
#include "framework/services/AbstractService.h"
#include "kits/pooling/KitObject.h"
#include "kits/pooling/LiveSet.h"

namespace Kernova {

// `not_` is anything without a target component on or above it.
enum class WhereTargetBullet {
  not_ = 0,
  needDel = 10,
  wall = 20,
  enemyStaticElive = 30,
  enemyStaticDie = 40,
  enemyDinamicElive = 50,
  enemyDinamicDie = 60,
  objectStaticElive = 70,
  objectStaticDie = 80,
  ignor = 100,
};

struct ParamBulletFactory {
  Vec3 posStart, posFinish;
  // It stands under this, if there is one, until it is let go.
  Ref<Node> parent;
};

class AbstractBullet : public KitObject<ParamBulletFactory> {
 public:
  struct Factory : PooledFactory<AbstractBullet, ParamBulletFactory> {};

  // Applies its hit rule; true when what it touched is to be told.
  virtual bool Order(WhereTargetBullet whereTargetBullet) = 0;
  // The point that a hit comes from.
  virtual Vec3 GetPos() const = 0;
};

using BulletFactory = KitInstaller<AbstractBullet, 100>;

class ITargetBullet {
 public:
  virtual WhereTargetBullet GetWhereTargetBullet() const = 0;
  virtual void BulletGoal(const Vec3& posBullet, AbstractBullet& bullet) = 0;

 protected:
  ~ITargetBullet() = default;
};

class TargetBullet : public AbstractBehaviour, public ITargetBullet {
 public:
  WhereTargetBullet whereTargetBullet{};

  WhereTargetBullet GetWhereTargetBullet() const override { return whereTargetBullet; }
  void BulletGoal(const Vec3&, AbstractBullet&) override {}
};

// A hit knocks the rigid body on its node away.
class TargetBullet_fly : public TargetBullet {
 public:
  float SilaFly = 10;

  void BulletGoal(const Vec3& posBullet, AbstractBullet&) override;
};

// Every operation ignores a projectile that is not in flight.
class IBulletManager {
 public:
  virtual float SPEED_BULLET() const = 0;
  // How far above the target the aim begins, and how far it sinks in each physics step.
  virtual float OFFSE_UP() const = 0;
  virtual float SPEED_DOWN() const = 0;

  virtual void Shot(const Vec3& posStart, const Vec3& posFinish, Node* paret) = 0;
  virtual void BulletHitTarget(AbstractBullet& bullet, Node& GOB_Target) = 0;
  // The first is the one it collided with, and decides the kind. Null entries are skipped.
  virtual void BulletHitTargetS(AbstractBullet& bullet, std::span<Node* const> GOB_TargetS) = 0;
  virtual void DelBullet(AbstractBullet& bullet) = 0;

 protected:
  ~IBulletManager() = default;
};

class BulletManager : public AbstractService<IBulletManager>, public IBulletManager {
 public:
  float speed_bullet = 10;
  float offset_up = 0;
  float speed_down = 0;

  float SPEED_BULLET() const override { return speed_bullet; }
  float OFFSE_UP() const override { return offset_up; }
  float SPEED_DOWN() const override { return speed_down; }

  void Shot(const Vec3& posStart, const Vec3& posFinish, Node* paret) override;
  void BulletHitTarget(AbstractBullet& bullet, Node& GOB_Target) override;
  void BulletHitTargetS(AbstractBullet& bullet, std::span<Node* const> GOB_TargetS) override;
  void DelBullet(AbstractBullet& bullet) override { ListActivBullet.Del(bullet); }

 private:
  Inject<AbstractBullet::Factory> bulletFactory{this};
  LiveSet<AbstractBullet> ListActivBullet;
};

}  // namespace Kernova
