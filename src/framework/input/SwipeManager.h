// Two swipe detectors, of which a scene holds at most one. A swipe is a vector in screen pixels; the
// coefficients are shares of the screen's height.
#pragma once

#include <vector>

#include "framework/input/ITouchManager.h"
#include "framework/services/AbstractService.h"

namespace Kernova {

struct IOnSwipe : Observer<IOnSwipe, Vec2> {};

class ISwipeManager {
 public:
  ObserverList<IOnSwipe> OnSwipe;

 protected:
  virtual ~ISwipeManager() = default;
};

class AbstractSwipeManager : public AbstractService<ISwipeManager>,
                             public ISwipeManager,
                             public IOnTouchCurrent,
                             public IOnTouchEnd {
 public:
  void OnEnable() override;

 protected:
  struct Sample {
    Vec2 point;
    float time;
  };

  // True if it was.
  bool ReportIfLongEnough(Vec2 vectorSwipe, float leastPixels);

  Inject<ITouchManager> touchManager{this};
  // One for each held frame of the touch.
  std::vector<Sample> samples;
};

// Decides once, on release, whether the end of the touch was fast enough.
class SwipeManager : public AbstractSwipeManager {
 public:
  // Screen heights a second.
  float KOF_SWIPE = 0.63f;
  float SwipeHeight_coefficient = 0.15f;

  void OnStart() override;
  void Do(On<IOnTouchCurrent>, Vec2 posPixel) override;
  void Do(On<IOnTouchEnd>, Vec2 posPixel) override;

 private:
  float Swipe_pixel = 0;
  float TIME_EGO = 0;
};

// Reports swipes while the finger moves, and a short flick on release.
class SwipeFastManager : public AbstractSwipeManager, public IOnTouchBegin {
 public:
  // How many seconds back a moving swipe is measured.
  float KOF_time = 0.2f;
  float SwipeHeight_coefficient = 0.04f;
  float TouchEnd_SwipeHeight_coefficient = 0.008f;

  void OnEnable() override;
  void OnStart() override;
  void Do(On<IOnTouchBegin>, Vec2 posPixel, bool isUI) override;
  void Do(On<IOnTouchCurrent>, Vec2 posPixel) override;
  void Do(On<IOnTouchEnd>, Vec2 posPixel) override;

 private:
  float Swipe_pixel = 0;
  float TouchEnd_Swipe_pixel = 0;
  float timeTouch = 0;
};

}  // namespace Kernova
