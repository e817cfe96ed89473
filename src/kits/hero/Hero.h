// A hero who runs over the ground plane, and the two parts he finds on or below his node: one turns him,
// one moves him. A direction is the world's (x, z); its angle is 0 along +z and 90 along +x.
#pragma once

#include "framework/input/ITouchManager.h"
#include "framework/services/AbstractBehaviour.h"

namespace Kernova {

class Hero;

class HeroComponent : public AbstractBehaviour {
 public:
  virtual void InitComponent(Hero& hero1);
  virtual void StartComponent() { isComponentWork = true; }
  virtual void StopComponent() { isComponentWork = false; }

 protected:
  Ref<Hero> hero;
  bool isComponentWork = false;
};

class HeroMover : public HeroComponent {
 public:
  virtual void Set_Direction2_need(Vec2 direction2_need) = 0;
  virtual void Set_Speed01_need(float speed01_need) = 0;
};

class HeroRot : public HeroComponent {
 public:
  virtual void Set_Direction2_need(Vec2 direction2_need) = 0;
  virtual Vec2 Get_Direction2_now() const = 0;
};

class IHeroMover {
 public:
  virtual HeroMover& Init(Hero& hero) = 0;

 protected:
  ~IHeroMover() = default;
};

class IHeroRot {
 public:
  virtual HeroRot& Init(Hero& hero) = 0;

 protected:
  ~IHeroRot() = default;
};

class Hero : public AbstractBehaviour {
 public:
  Ref<HeroRot> heroRot;
  Ref<HeroMover> heroMover;

  virtual void Init();
};

// Steered by the floating joystick.
class Hero_PL_Std : public Hero, public IOnTouchJoystick2 {
 public:
  void Init() override;

  void OnEnable() override { Observe(touchManager->OnTouchJoystick2); }
  void OnStart() override { Init(); }
  void Do(On<IOnTouchJoystick2>, Vec2 offsetJoystick, Vec2) override;

 private:
  Inject<ITouchManager> touchManager{this};
};

// Slides its node sideways with the finger.
class DvigPL : public AbstractBehaviour, public IOnTouchCurrentHorizontal {
 public:
  void OnEnable() override { Observe(touchManager->OnTouchCurrentHorizontal); }
  void Do(On<IOnTouchCurrentHorizontal>, float CoefficientMove_width, float) override;

 private:
  Inject<ITouchManager> touchManager{this};
};

}  // namespace Kernova
