// A scene's sand floor: flat, but for a patch of dunes of random height that follows a SandCenWave.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "framework/services/AbstractService.h"
#include "kits/waves/WaveGround.h"
#include "kits/waves/WavePatch.h"

namespace Kernova {

class ISandManager : public IWaveGround {
 public:
  // Strictly inside the patch.
  virtual bool IS_CenterSand(const Vec3& pos) const = 0;

 protected:
  ~ISandManager() = default;
};

class SandManager : public AbstractService<ISandManager>, public ISandManager {
 public:
  SandManager();

  // With a mesh renderer on or below it, and a backdrop that is put on the flat level.
  Ref<Node> GOB_sandMain;
  Ref<Node> GOB_sandBG;

  void NewCenter(float x, float z) override;
  Vec3 Get_PosWave(const Vec3& pos) const override { return patch.Get_PosWave(pos); }
  Vec3 Get_Normal(const Vec3& pos) const override { return patch.Get_Normal(pos); }
  bool IS_CenterSand(const Vec3& pos) const override { return patch.IsInPatch(pos); }

  void OnCreate() override;
  void OnStart() override;

 private:
  void My_Update() { *_meshRenderer->OwnMesh() = patch.ToMesh(); }

  WavePatch patch;
  Ref<MeshRenderer> _meshRenderer;
};

using SandCenWave = CenWave<ISandManager>;

}  // namespace Kernova
