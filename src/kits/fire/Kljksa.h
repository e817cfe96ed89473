// Pooled splats: a coloured blot, turned at random, that lies for five seconds. Its colour has no alpha,
// so the template's material is an opaque one.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "framework/props/Turning.h"
#include "framework/services/AbstractService.h"
#include "framework/utilities/Rand.h"
#include "kits/pooling/KitObject.h"

namespace Kernova {

class AbstractKljksa : public KitObject<> {
 public:
  struct Factory : PooledFactory<AbstractKljksa> {};

  virtual void Show(const Vec3& pos, const Vec3& scale, const Vec3& color) = 0;
};

class Kljksa : public AbstractKljksa {
 public:
  void Show(const Vec3& pos, const Vec3& scale, const Vec3& color) override {
    constexpr float kSplatSeconds = 5;
    node().SetPosition(pos).SetLocalScale(scale);
    _material->SetVector(kColorProperty, {color, 0});
    TurnBy(node(), kUp * Rand::Float(360), Space::World);
    DisposeAfter(kSplatSeconds);
  }

  void OnCreate() override { _material = node().Get<MeshRenderer>().OwnMaterial(); }

 private:
  Ref<Material> _material;
};

struct KljksaConfig {};

using KljksaFactory = KitInstaller<AbstractKljksa, 30>;

class IKljksaManager {
 public:
  virtual void Creat(const Vec3& pos, const Vec3& scale, const Vec3& color) = 0;
  // Does nothing: a splat always lives out its time.
  virtual void Del(AbstractKljksa& kljksa) = 0;

 protected:
  ~IKljksaManager() = default;
};

class KljksaManager : public AbstractService<IKljksaManager>, public IKljksaManager {
 public:
  void Creat(const Vec3& pos, const Vec3& scale, const Vec3& color) override {
    kljksaFactory->Create().Show(pos, scale, color);
  }
  void Del(AbstractKljksa&) override {}

 private:
  Inject<AbstractKljksa::Factory> kljksaFactory{this};
};

}  // namespace Kernova
