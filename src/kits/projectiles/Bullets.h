// The five physics projectiles; the template of a scene's BulletFactory decides which it shoots. Each
// stands on the node of its rigid body.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "kits/projectiles/SteeredBullet.h"

namespace Kernova {

// A grenade: bursts on anything, and hits all that is within its small blast.
class Bullet_granatomet : public SteeredBullet {
 public:
  bool Order(WhereTargetBullet whereTargetBullet) override;
  void OnContactStart(Node& other) override;

 private:
  bool FacesItsAim() const override { return true; }
};

// A shell bursts on a target. On anything else it fades, and is then inert.
class FadingShell : public SteeredBullet {
 public:
  bool Order(WhereTargetBullet whereTargetBullet) override;
  void OnContactStart(Node& other) override { bulletManager->BulletHitTarget(*this, other); }

 protected:
  void OnFaded() override { isActiv = false; }
};

// Fades the renderer on its node.
class Bullet_oneMat : public FadingShell {
 public:
  void OnCreate() override;
};

// Fades every renderer on and below its node.
class Bullet_moreMat : public FadingShell {
 public:
  void OnCreate() override;
};

// Spins and throws sparks until it is inert.
class Bullet_moreMat_iskra : public FadingShell {
 public:
  std::vector<Ref<MeshRenderer>> _rendererS;

  void OnCreate() override;
  void OnSpawned(ParamBulletFactory param, Pool& lender) override;

 private:
  void OnFaded() override;

  std::vector<Ref<ParticleEmitter>> _particleSystem;
};

// An arrow with a trigger for a collider: it sticks where it hits, and flies straight on if it hits nothing.
class Bullet_strela : public SteeredBullet {
 public:
  // Its tip.
  Ref<Node> pointFire;
  Ref<MeshRenderer> _renderer;
  // The part that is pushed forward when it is let go.
  Ref<Node> arrowMesh;

  bool Order(WhereTargetBullet whereTargetBullet) override;
  Vec3 GetPos() const override { return pointFire->Position(); }

  void OnCreate() override;
  void OnTriggerStart(Node& other) override;

 private:
  bool FacesItsAim() const override { return true; }
  void OnLetGo() override;
  void Reset() override;
};

}  // namespace Kernova
