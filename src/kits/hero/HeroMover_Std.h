// Smooths the hero's wanted speed and direction, and sets his body's velocity in each physics step: the
// less he faces the way he goes, the slower.
#pragma once

#include <vector>

#include "engine/physics3d/RigidBody.h"
#include "framework/states/ISceneState.h"
#include "kits/hero/Hero.h"

namespace Kernova {

// The speed factor over a range of angles between his facing and his way.
struct StructHeroRot {
  Vec2 minMaxAngle;
  Vec2 minMaxKofSpeed;
  // The first factor holds for the whole range.
  bool isminMaxKofSpeed_rovni = false;
};

class HeroMover_Std : public HeroMover, public IHeroMover, public IOnUpdate, public IOnFixedUpdate {
 public:
  Ref<RigidBody> myRigidbody;
  float maxSpeed = 1;
  // Shares of the full speed a second.
  bool isUseFadeUP_Speed01 = true;
  float useFadeUP_Speed01 = 2;
  bool isUseFadeDown_Speed01 = true;
  float useFadeDown_Speed01 = 3;
  // The direction blends along a straight line, in lengths a second, or turns, in degrees a second.
  bool isUseFade_Direction2 = true;
  bool isUseFade_Direction2_Line_OR_Round = true;
  float useFade_Direction2_Line = 5;
  float useFade_Direction2_Round = 360;
  bool isDependency_HeroRot = true;
  std::vector<StructHeroRot> structHeroRotS{
      {{0, 15}, {1, 1}, true}, {{15, 90}, {1, 0.2f}, false}, {{90, 181}, {0, 0}, true}};

  HeroMover& Init(Hero& hero1) override;
  void Set_Direction2_need(Vec2 direction) override { direction2_need = direction; }
  void Set_Speed01_need(float share) override { speed01_need = share; }

  void OnEnable() override;
  void Do(On<IOnUpdate>, float timeDelta) override;
  void Do(On<IOnFixedUpdate>) override;

 private:
  void FollowSpeed(float timeDelta);
  Vec2 NextDirection(float timeDelta) const;
  std::optional<float> FacingFactor() const;

  Inject<ISceneState> sceneState{this};
  bool isMove = false;
  float speed01_need = 0, speed01_now = 0;
  Vec2 direction2_need, direction2_now;
};

}  // namespace Kernova
