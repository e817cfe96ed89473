/*
 * Converts a wanted direction to an angle and either faces it at once or hands it to a follow
 * value, whose callback rotates the hero.
 */
#include "kits/hero/HeroRot_Std.h"

#include "framework/utilities/Matt.h"

namespace Kernova {

HeroRot& HeroRot_Std::Init(Hero& hero1) {
  constexpr float kTurnFadeIn = 0.3f;
  InitComponent(hero1);
  direction2Now = Get_Direction2_now();
  // The manager would go on ticking the old value beside the new one.
  if (doMatt_angle) doMatt_angle->Dispose();
  doMatt_angle = doMattManager->Create_DoMatt_angle();
  doMatt_angle->Init(Matt::Get_cornerFromVektor(direction2Now), useTern_speed,
                     [this](float angle) { Face(angle); });
  doMatt_angle->Set_Fade(kTurnFadeIn);
  return *this;
}

void HeroRot_Std::Set_Direction2_need(Vec2 direction2_need) {
  if (!isComponentWork || Coincide(direction2_need, direction2Now)) return;
  direction2Now = direction2_need;
  const float angle = Matt::Get_cornerFromVektor(direction2_need);
  isUseTern ? doMatt_angle->Set_need(angle) : Face(angle);
}

Vec2 HeroRot_Std::Get_Direction2_now() const { return Matt::Vector2_XZ(hero->node().Forward()); }

void HeroRot_Std::OnDestroy() {
  // The callback captures this object, so the manager must drop the value before the object is
  // gone.
  if (doMatt_angle) doMatt_angle->Dispose();
}

}  // namespace Kernova
