// A scene's sea: every vertex bobs on a long shake of its own, and the fine patch follows a SeaCenWave.
// The shakes end with the service.
#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/services/AbstractService.h"
#include "kits/waves/WaveGround.h"
#include "kits/waves/WavePatch.h"

namespace Kernova {

class ISeaManager : public IWaveGround {
 protected:
  ~ISeaManager() = default;
};

class SeaManager : public AbstractService<ISeaManager>, public ISeaManager, public IOnUpdate {
 public:
  SeaManager();

  // With a mesh renderer on or below it, and a backdrop that is put just under the surface.
  Ref<Node> GOB_seaMain;
  Ref<Node> GOB_seaBG;

  void NewCenter(float x, float z) override { patch.NewCenter(x, z); }
  Vec3 Get_PosWave(const Vec3& pos) const override { return patch.Get_PosWave(pos); }
  Vec3 Get_Normal(const Vec3& pos) const override { return patch.Get_Normal(pos); }

  void OnCreate() override;
  void OnEnable() override { Observe(sceneState->OnUpdate); }
  void OnStart() override { patch.Raschet_Wave(); }
  void Do(On<IOnUpdate>, float) override { *_meshRenderer->OwnMesh() = patch.ToMesh(); }

 private:
  void StartBobbing(int slot, WavePatch::Origin origin);

  Inject<ISceneState> sceneState{this};
  WavePatch patch;
  Ref<MeshRenderer> _meshRenderer;
  std::vector<Tween> shakeTweens;  // by slot
};

using SeaCenWave = CenWave<ISeaManager>;

}  // namespace Kernova
