// Pooled particle fires: a blast, which taps the haptics and is gone after two seconds, and a stand,
// which burns until someone disposes it. Each template has its emitter on its root.
#pragma once

#include "engine/render/ParticleEmitter.h"
#include "framework/haptics/VibroManager.h"
#include "kits/pooling/KitObject.h"

namespace Kernova {

// Plays its particles while it is lent.
class ParticleObject : public KitObject<> {
 public:
  void OnSpawned(Pool& lender) override { KitObject::OnSpawned(lender), _particleSystem->Play(); }
  void OnDespawned() override { KitObject::OnDespawned(), _particleSystem->Stop(); }
  void OnCreate() override { _particleSystem = node().Get<ParticleEmitter>(); }

 private:
  Ref<ParticleEmitter> _particleSystem;
};

struct IFireBoom {};
struct IFireStand {};

struct FireBoom : ParticleObject, IFireBoom {
  struct Factory : PooledFactory<FireBoom> {};

  using KitObject::DisposeAfter;
};

struct FireStand : ParticleObject, IFireStand {
  struct Factory : PooledFactory<FireStand> {};
};

using FireBoomFactory = KitInstaller<FireBoom, 5>;
using FireStandFactory = KitInstaller<FireStand, 80>;

class IFireBoomManager {
 public:
  virtual void FireBoom(const Vec3& pos) = 0;

 protected:
  ~IFireBoomManager() = default;
};

class FireBoomManager : public AbstractService<IFireBoomManager>, public IFireBoomManager {
 public:
  void FireBoom(const Vec3& pos) override {
    constexpr float kBlastSeconds = 2;
    Kernova::FireBoom& blast = fireBoomFactory->Create();
    blast.node().SetPosition(pos);
    vibroManager->Vibro(HapticPreset::SoftImpact);
    blast.DisposeAfter(kBlastSeconds);
  }

 private:
  Inject<Kernova::FireBoom::Factory> fireBoomFactory{this};
  Inject<IVibroManager> vibroManager{this};
};

class IFireStandManager {
 public:
  virtual void FireStand(const Vec3& pos) = 0;

 protected:
  ~IFireStandManager() = default;
};

class FireStandManager : public AbstractService<IFireStandManager>, public IFireStandManager {
 public:
  void FireStand(const Vec3& pos) override { fireStandFactory->Create().node().SetPosition(pos); }

 private:
  Inject<Kernova::FireStand::Factory> fireStandFactory{this};
};

}  // namespace Kernova
