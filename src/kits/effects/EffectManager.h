// The scene service for one-shot effects, with a pool for each kind. An effect goes back through its own
// Hide, on its timer or when its holder says so.
#pragma once

#include <list>
#include <vector>

#include "engine/base/NamedEnum.h"
#include "framework/services/AbstractService.h"
#include "kits/pooling/KitObject.h"

namespace Kernova {

// A kind's name is the identifier of its pool.
NAMED_ENUM(TypeEffect, DropWater = 10, Toxic = 11);

class AbstractEffect : public KitObject<> {
 public:
  struct Factory : PooledFactory<AbstractEffect> {};

  virtual void Show(const Vec3& pos) = 0;
  void Hide() { Dispose(); }
};

struct EffectSablon {
  TypeEffect typeEffect{};
  Template effectTemplate;
  int poolSize = 0;
};

class EffectFactory : public Component {
 public:
  // One for each kind.
  std::vector<EffectSablon> effectSablonS;

  void InstallBindings() override;
  void OnCreate() override;

 private:
  std::list<AbstractEffect::Factory> pools;
};

class IEffectManager {
 public:
  // Null for an unknown kind.
  virtual AbstractEffect* Show(TypeEffect typeEffect, const Vec3& pos) = 0;

 protected:
  ~IEffectManager() = default;
};

class EffectManager : public AbstractService<IEffectManager>, public IEffectManager {
 public:
  AbstractEffect* Show(TypeEffect typeEffect, const Vec3& pos) override;

 private:
  Inject<AbstractEffect::Factory> DropWater_Factory{this, "DropWater"};
  Inject<AbstractEffect::Factory> Toxic_Factory{this, "Toxic"};
};

}  // namespace Kernova
