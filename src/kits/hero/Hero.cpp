/*
 * Links the hero to his two parts and turns joystick and drag input into their wanted values or a
 * shift of the node.
 */
#include "kits/hero/Hero.h"

namespace Kernova {

void HeroComponent::InitComponent(Hero& hero1) { hero = hero1; }

void Hero::Init() {
  heroRot = node().GetBelow<IHeroRot>().Init(*this);
  heroMover = node().GetBelow<IHeroMover>().Init(*this);
}

void Hero_PL_Std::Init() {
  Hero::Init();
  heroRot->StartComponent();
  heroMover->StartComponent();
}

void Hero_PL_Std::Do(On<IOnTouchJoystick2>, Vec2 offsetJoystick, Vec2) {
  // Only the speed is cleared, so he slows down along his last direction.
  if (Coincide(offsetJoystick, Vec2())) return heroMover->Set_Speed01_need(0);
  heroMover->Set_Speed01_need(Length(offsetJoystick));
  heroMover->Set_Direction2_need(Normalized(offsetJoystick));
  heroRot->Set_Direction2_need(Normalized(offsetJoystick));
}

void DvigPL::Do(On<IOnTouchCurrentHorizontal>, float CoefficientMove_width, float) {
  constexpr float kUnitsAcrossTheScreen = 3;
  // A coefficient of 0.5 shifts the node by 1.5 units.
  node().SetLocalPosition(node().LocalPosition() + kRight * kUnitsAcrossTheScreen * CoefficientMove_width);
}

}  // namespace Kernova
