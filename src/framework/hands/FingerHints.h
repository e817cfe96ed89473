// The hints that mirror the player's own finger: a hand that follows it, and the two joysticks. They
// stand below the hand service.
#pragma once

#include "framework/hands/IHandManager.h"
#include "framework/hands/SwingHints.h"
#include "framework/input/ITouchManager.h"

namespace Kernova {

// Moves the hand that the service lends to several hints, and works only between ShowFollow and
// HideFollow. Its listeners stay registered meanwhile, and return at once when it is idle.
class HandFollow : public AbstractBehaviour,
                   public IOnTouchBegin,
                   public IOnTouchCurrent,
                   public IOnTouchEnd {
 public:
  bool IsWork() const { return isWork; }
  // Only arms the follow: the hand itself appears later, from the touch events.
  void ShowFollow() { isWork = true; }
  void HideFollow();

  void OnEnable() override;
  void Do(On<IOnTouchBegin>, Vec2 posPixel, bool isUI) override;
  void Do(On<IOnTouchCurrent>, Vec2 posPixel) override;
  void Do(On<IOnTouchEnd>, Vec2 posPixel) override;

 private:
  // Compares with the point where the touch began, not with the previous frame.
  bool HasMoved(Vec2 posPixel) const;
  void ShowHand(bool isShown);

  Inject<ITouchManager> touchManager{this};
  Inject<IHandManager> handManager{this};
  bool isWork = false;
  // Point and time of the last begin seen while working; they decide between a tap and a follow.
  Vec2 FIRST_screenPoint;
  std::int64_t FIRST_dateTime = 0;
  // Whether this touch has brought up the hand. ShowHand keeps it in step with the node.
  bool isView_screenPoint = false;
};

// Parked off the screen between touches.
class JoystickHint : public SwitchedHint, public IOnTouchBegin, public IOnTouchEnd {
 public:
  // The knob.
  Ref<UiRect> RT_Circl;

  void Show();

  void OnEnable() override;
  void Do(On<IOnTouchEnd>, Vec2) override { Park(); }

 protected:
  void Park();
  // Takes the joystick's centre in pixels but the knob's offset in canvas units.
  void Place(Vec2 posPixel, Vec2 knob);

  Inject<ITouchManager> touchManager{this};
};

// Its base stays where the finger went down until the release parks it; later events move just the
// knob.
class HandJoystick : public JoystickHint, public IOnTouchJoystick {
 public:
  void OnEnable() override;
  void Do(On<IOnTouchBegin>, Vec2 posPixel, bool) override { Place(posPixel, {}); }
  void Do(On<IOnTouchJoystick>, Vec2 offsetJoystick) override;
};

// Its base may travel during a touch, so it is placed anew by every joystick event and not by the
// begin.
class HandJoystick2 : public JoystickHint, public IOnTouchJoystick2 {
 public:
  // Knob travel in canvas units for an offset of length 1.
  float radiusCirclCanvas = 62;

  void OnEnable() override;
  void Do(On<IOnTouchBegin>, Vec2, bool) override { isTouch = true; }
  void Do(On<IOnTouchEnd>, Vec2) override;
  void Do(On<IOnTouchJoystick2>, Vec2 offsetJoystick, Vec2 centerJoystickPix) override;

 private:
  bool isTouch = false;
};

}  // namespace Kernova
