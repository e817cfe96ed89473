// The two components on a unit's model, a child of the unit: one seats it on a horse, the other plays
// its clips through the ClipPlayer beside it.
#pragma once

#include <functional>

#include "engine/animation/ClipPlayer.h"
#include "framework/services/AbstractBehaviour.h"

namespace game {

class UnitVizual : public Component {
 public:
  void Set_std() { node().SetLocalPosition(kZero); }
  void Set_forHorse() { node().SetLocalPosition(kSaddle); }

 private:
  static constexpr Vec3 kSaddle{0, 0, -0.12f};
};

class UnitAnim : public AbstractBehaviour {
 public:
  SharedClip idle, walk, run, attack;
  // A horse has no fight of its own to move its legs, so it keeps its rider's gait.
  Ref<UnitAnim> mount;

  void Init();

  // Each fades in over `dur` seconds; a gait that is playing goes on from where it is.
  void Set_Idle(float dur) { SetGait(&UnitAnim::idle, dur); }
  void Set_Walk(float dur) { SetGait(&UnitAnim::walk, dur); }
  void Set_Run(float dur) { SetGait(&UnitAnim::run, dur); }
  // No callback comes if another clip is set first.
  void Set_Attack(float dur, std::function<void()> callbackEnd);

 private:
  void SetGait(SharedClip UnitAnim::*gait, float dur);

  Ref<ClipPlayer> player;
};

}  // namespace game
