// The only reader of the pointer besides the UI toolkit: a scene service that polls it once a frame,
// before the layers are walked, and publishes what it sees.
#pragma once

#include "framework/input/ITouchManager.h"
#include "framework/services/AbstractService.h"

namespace Kernova {

class TouchManager : public AbstractService<ITouchManager>, public ITouchManager {
 public:
  static constexpr int kHookOrder = -1;

  // The pause, in seconds, that closes a segment.
  float pauseMaxTime = 0.03f;
  // The fixed joystick's radius as a share of the screen's width; the other two are of its height.
  float joystickWidth_coefficient = 0.3f;
  float joystickHeight2_coefficient = 0.086f;
  float click_coefficient = 0.01f;

  void Joystick2_reset() override;
  bool IS_TouchNow() const override { return IsTouchNow; }
  Vec2 Get_mousePosition() const override;

  void OnStart() override;
  void OnFrame() override;

 private:
  template <class IOnBegin, class IOnEnd>
  struct Segment {
    ObserverList<IOnBegin>& onBegin;
    ObserverList<IOnEnd>& onEnd;
    bool isOpen = false;
    bool isForward = false;
    float pauseTime = 0;

    // True when the finger moved along this axis; `onMove` then reports the step.
    template <class OnMove>
    bool Follow(float step, float pauseMaxTime, const OnMove& onMove);
    void Close();
  };

  void Begin(Vec2 posPixel);
  void Hold(Vec2 pos);
  void MoveJoysticks(Vec2 pos);
  void End(Vec2 posPixel);

  Segment<IOnTouchBeginHorizontal, IOnTouchEndHorizontal> horizontal{OnTouchBeginHorizontal,
                                                                     OnTouchEndHorizontal};
  Segment<IOnTouchBeginVertical, IOnTouchEndVertical> vertical{OnTouchBeginVertical, OnTouchEndVertical};
  float coefficient__OnePixel_w = 0;
  float coefficient__OnePixel_h = 0;
  float joystickWidth_pixel = 0;
  float joystick2_pixel = 0;
  float click_pixel = 0;
  Vec2 lastPos;
  Vec2 startPos;
  Vec2 centPos_joystick2;
  std::int64_t startDateTime = 0;
  bool IsTouchNow = false;
};

}  // namespace Kernova
