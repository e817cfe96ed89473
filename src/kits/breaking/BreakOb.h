// The pooled fragments of broken objects. The template's root carries one of the two kinds, and one child
// carries a rigid body, a mesh collider and a mesh renderer. A fragment stays lent until it is disposed.
#pragma once

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "kits/breaking/FragmentMesh.h"
#include "kits/pooling/KitObject.h"

namespace Kernova {

struct ParamBreakObFactory {
  ParamMeshBreakOb paramMeshBreakOb;
  Vec3 posOldOb;
  Quat rotOldOb;
  Vec3 scaleOldOb = kOne;
  std::vector<SharedMaterial> materials;
};

class AbstractBreakOb : public KitObject<ParamBreakObFactory> {
 public:
  struct Factory : PooledFactory<AbstractBreakOb, ParamBreakObFactory> {};

  // Puts it where it was in the object, and lets it fall.
  virtual void ShowOnScane() = 0;
  // Parks it out of sight until its break is finished.
  virtual void LazyStart() = 0;
  virtual void LazyFinish_ShowOnScane() = 0;
};

class BreakOb_std : public AbstractBreakOb {
 public:
  void OnSpawned(ParamBreakObFactory param, Pool& lender) override;
  void ShowOnScane() override { LazyFinish_ShowOnScane(); }
  void LazyStart() override;
  void LazyFinish_ShowOnScane() override;

  void OnCreate() override;

 protected:
  Ref<RigidBody> _rigidbody;

 private:
  void Reset() override;
  void BuildCollider();

  Ref<MeshCollider> _meshCollider;
  Ref<MeshRenderer> _meshRenderer;
  ParamBreakObFactory paramBreakObFactory;
};

// Shown at once, it is thrown along the world's z axis.
class BreakOb_goZ : public BreakOb_std {
 public:
  void ShowOnScane() override;
};

using BreakObFactory = KitInstaller<AbstractBreakOb, 100>;

}  // namespace Kernova
