// Turns the hero about the vertical axis towards the wanted direction, gathering speed from rest.
#pragma once

#include "kits/follow/DoMattManager.h"
#include "kits/hero/Hero.h"

namespace Kernova {

class HeroRot_Std : public HeroRot, public IHeroRot {
 public:
  // Otherwise he faces the direction at once.
  bool isUseTern = true;
  // Degrees a second.
  float useTern_speed = 360;

  HeroRot& Init(Hero& hero1) override;
  void Set_Direction2_need(Vec2 direction2_need) override;
  Vec2 Get_Direction2_now() const override;

  void OnDestroy() override;

 private:
  void Face(float angle) { hero->node().SetRotation(Euler(0, angle, 0)); }

  Inject<IDoMattManager> doMattManager{this};
  std::shared_ptr<DoMatt_angle> doMatt_angle;
  // The direction that was last wanted.
  Vec2 direction2Now{0, 1};
};

}  // namespace Kernova
