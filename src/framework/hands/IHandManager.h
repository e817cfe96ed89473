// Animated hands that teach a gesture. A suffix names the space of an operation's points: `Mir` the
// world, `Pixel` the screen, `Canvas` canvas units from the bottom left. Showing a hint again moves it.
#pragma once

#include <utility>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/Namespaces.h"

namespace Kernova {

class HandAnimation;

class IHandManager {
 public:
  virtual float SPEED_ANIM() const = 0;
  virtual int COUNT_HAND_ANIM() const = 0;
  virtual std::pair<Camera&, Canvas&> Get_Camera_Canvas() const = 0;
  // The one hand that the follow, to-and-fro, swipe and slider hints share.
  virtual UiRect& HandStatic() const = 0;

  Vec2 ToPixel(const Vec3& posMir) const { return Get_Camera_Canvas().first.WorldToScreen(posMir); }
  Vec2 ToCanvas(Vec2 posPIXEL) const { return posPIXEL / Get_Camera_Canvas().second.ScaleFactor(); }

  // Unless `isOneTab`, the tapping hand stays until TurnOff.
  void TabMir(const Vec3& posMir, bool isOneTab) { TabPixel(ToPixel(posMir), isOneTab); }
  void TabPixel(Vec2 posPIXEL, bool isOneTab) { TabCanvas(ToCanvas(posPIXEL), isOneTab); }
  virtual void TabCanvas(Vec2 PosCANCAS, bool isOneTab) = 0;
  virtual void End_handAnimation(HandAnimation& handAnimation) = 0;

  void ClickMir(const Vec3& posMir) { ClickPixel(ToPixel(posMir)); }
  void ClickPixel(Vec2 posPIXEL) { ClickCanvas(ToCanvas(posPIXEL)); }
  virtual void ClickCanvas(Vec2 PosCANCAS) = 0;
  virtual void ClickEnd() = 0;

  void HoldMir(const Vec3& posMir) { HoldPixel(ToPixel(posMir)); }
  void HoldPixel(Vec2 posPIXEL) { HoldCanvas(ToCanvas(posPIXEL)); }
  virtual void HoldCanvas(Vec2 PosCANCAS) = 0;
  virtual void HoldEnd() = 0;

  void PingPongMir(const Vec3& pos1Mir, const Vec3& pos2Mir, float dur) {
    PingPongPixel(ToPixel(pos1Mir), ToPixel(pos2Mir), dur);
  }
  void PingPongPixel(Vec2 pos1PIXEL, Vec2 pos2PIXEL, float dur) {
    PingPongCanvas(ToCanvas(pos1PIXEL), ToCanvas(pos2PIXEL), dur);
  }
  virtual void PingPongCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) = 0;
  virtual void PingPongEnd() = 0;

  void SwipeMir(const Vec3& pos1Mir, const Vec3& pos2Mir, float dur) {
    SwipePixel(ToPixel(pos1Mir), ToPixel(pos2Mir), dur);
  }
  void SwipePixel(Vec2 pos1PIXEL, Vec2 pos2PIXEL, float dur) {
    SwipeCanvas(ToCanvas(pos1PIXEL), ToCanvas(pos2PIXEL), dur);
  }
  virtual void SwipeCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) = 0;
  virtual void SwipeEnd() = 0;

  void SliderMir(const Vec3& pos1Mir, const Vec3& pos2Mir, float dur) {
    SliderPixel(ToPixel(pos1Mir), ToPixel(pos2Mir), dur);
  }
  void SliderPixel(Vec2 pos1PIXEL, Vec2 pos2PIXEL, float dur) {
    SliderCanvas(ToCanvas(pos1PIXEL), ToCanvas(pos2PIXEL), dur);
  }
  virtual void SliderCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) = 0;
  virtual void SliderEnd() = 0;

  virtual void ShowInfinity() = 0;
  virtual void HideInfinity() = 0;
  virtual void ShowHoriz() = 0;
  virtual void HideHoriz() = 0;
  virtual void ShowFollow() = 0;
  virtual void HideFollow() = 0;
  virtual void ShowJoystick() = 0;
  virtual void HideJoystick() = 0;
  virtual void ShowJoystick2() = 0;
  virtual void HideJoystick2() = 0;

  // Ends every hint but the joysticks, and takes the layer off.
  virtual void TurnOff() = 0;

 protected:
  ~IHandManager() = default;
};

}  // namespace Kernova
