// What the five physics projectiles share. One homes on a sinking aim point, so that its path bends like
// a throw, and is let go near it or at its first judged contact. A spent one may fade to white.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Contacts.h"
#include "framework/states/ISceneState.h"
#include "kits/fire/FireBoom.h"
#include "kits/projectiles/BulletManager.h"

namespace Kernova {

class SteeredBullet : public AbstractBullet, public IOnFixedUpdate, public ContactListener {
 public:
  void OnSpawned(ParamBulletFactory param, Pool& lender) override;
  Vec3 GetPos() const override { return node().Position(); }

  // An override calls this first.
  void OnCreate() override;
  void OnEnable() override { Observe(state->OnFixedUpdate); }
  void Do(On<IOnFixedUpdate>) override;

 protected:
  virtual bool FacesItsAim() const { return false; }
  // Steering has ended, and it no longer stands under its parent.
  virtual void OnLetGo() { _rigidbody->SetGravity(true); }
  virtual void OnFaded() {}
  void Reset() override;

  void EndSteering();
  void Explode() { fireBoomManager->FireBoom(GetPos()); }
  void Delete() { bulletManager->DelBullet(*this); }
  // Makes one of its own materials take part in the fade.
  void AddFadingMaterial(Material& material) { colorDefaunt.emplace_back(material, material.GetColor()); }
  void Fade();
  // What an inert projectile does with a contact; never tells the target.
  bool OrderWhileInert(WhereTargetBullet kind);
  static bool IsWorthABlast(WhereTargetBullet kind);

  Inject<IBulletManager> bulletManager{this};
  Ref<RigidBody> _rigidbody;
  // A contact can still trigger it.
  bool isActiv = true;

 private:
  Inject<ISceneState> state{this};
  Inject<IFireBoomManager> fireBoomManager{this};
  Vec3 _posFinish;
  bool isNeedVelosity = false;
  std::vector<std::pair<Ref<Material>, Color>> colorDefaunt;
  Tween mySequence;
};

}  // namespace Kernova
