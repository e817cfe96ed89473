// The events of the finger, in screen pixels from the bottom left. Only the begin says whether the
// touch is on the UI: a listener that ignores such touches keeps that flag.
#pragma once

#include "engine/math/Math.h"
#include "framework/services/ObserverList.h"

namespace Kernova {

// posPixel, isUI
struct IOnTouchBegin : Observer<IOnTouchBegin, Vec2, bool> {};
// First and last of every held frame after the one the finger went down in.
struct IOnTouchCurrent : Observer<IOnTouchCurrent, Vec2> {};
struct IOnTouchCurrentEndUpdate : Observer<IOnTouchCurrentEndUpdate, Vec2> {};
struct IOnTouchEnd : Observer<IOnTouchEnd, Vec2> {};
// A release near where the touch began, however late: posPixel, seconds.
struct IOnTouchClick : Observer<IOnTouchClick, Vec2, float> {};

// A segment is a run of movement one way along an axis. Its begin says whether to the right (to the
// top); its steps are shares of the screen's width and height (of the height).
struct IOnTouchBeginHorizontal : Observer<IOnTouchBeginHorizontal, bool> {};
struct IOnTouchCurrentHorizontal : Observer<IOnTouchCurrentHorizontal, float, float> {};
struct IOnTouchEndHorizontal : Observer<IOnTouchEndHorizontal> {};
struct IOnTouchBeginVertical : Observer<IOnTouchBeginVertical, bool> {};
struct IOnTouchCurrentVertical : Observer<IOnTouchCurrentVertical, float> {};
struct IOnTouchEndVertical : Observer<IOnTouchEndVertical> {};

// An offset of length at most 1 from where the touch began.
struct IOnTouchJoystick : Observer<IOnTouchJoystick, Vec2> {};
// The same from a centre that the finger drags along: offsetJoystick, centerJoystickPix.
struct IOnTouchJoystick2 : Observer<IOnTouchJoystick2, Vec2, Vec2> {};

class ITouchManager {
 public:
  ObserverList<IOnTouchBegin> OnTouchBegin;
  ObserverList<IOnTouchCurrent> OnTouchCurrent;
  ObserverList<IOnTouchEnd> OnTouchEnd;
  ObserverList<IOnTouchCurrentEndUpdate> OnTouchCurrentEndUpdate;
  ObserverList<IOnTouchBeginHorizontal> OnTouchBeginHorizontal;
  ObserverList<IOnTouchCurrentHorizontal> OnTouchCurrentHorizontal;
  ObserverList<IOnTouchEndHorizontal> OnTouchEndHorizontal;
  ObserverList<IOnTouchBeginVertical> OnTouchBeginVertical;
  ObserverList<IOnTouchCurrentVertical> OnTouchCurrentVertical;
  ObserverList<IOnTouchEndVertical> OnTouchEndVertical;
  ObserverList<IOnTouchJoystick> OnTouchJoystick;
  ObserverList<IOnTouchJoystick2> OnTouchJoystick2;
  ObserverList<IOnTouchClick> OnTouchClick;

  // Puts the floating joystick's centre under the finger.
  virtual void Joystick2_reset() = 0;
  virtual bool IS_TouchNow() const = 0;
  virtual Vec2 Get_mousePosition() const = 0;

 protected:
  ~ITouchManager() = default;
};

}  // namespace Kernova
