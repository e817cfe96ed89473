// What the sand and the sea have in common as services, and the component that keeps either one's patch
// under its node. A ground stands at the world's origin, unturned and unscaled.
#pragma once

#include "engine/math/Math.h"
#include "framework/services/AbstractBehaviour.h"
#include "framework/states/ISceneState.h"

namespace Kernova {

class IWaveGround {
 public:
  virtual void NewCenter(float x, float z) = 0;
  // The point of the surface above or below `pos`, and its normal there.
  virtual Vec3 Get_PosWave(const Vec3& pos) const = 0;
  virtual Vec3 Get_Normal(const Vec3& pos) const = 0;

 protected:
  ~IWaveGround() = default;
};

template <class Ground>
class CenWave : public AbstractBehaviour, public IOnUpdate {
 public:
  void OnEnable() override { Observe(sceneState->OnUpdate); }
  void Do(On<IOnUpdate>, float) override { ground->NewCenter(node().Position().x, node().Position().z); }

 private:
  Inject<Ground> ground{this};
  Inject<ISceneState> sceneState{this};
};

}  // namespace Kernova
