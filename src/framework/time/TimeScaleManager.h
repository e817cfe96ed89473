// A debugging aid: sets the clock's time scale to the product of all active requests, each held
// through a handle. The scale it set stays in force after its scene has gone.
#pragma once

#include <vector>

#include "framework/services/AbstractService.h"

namespace Kernova {

class ITimeScaleHandleInternal {
 public:
  virtual void Init(float scale) = 0;
  virtual void Reset() = 0;

 protected:
  ~ITimeScaleHandleInternal() = default;
};

class TimeScaleHandle : public Object, public ITimeScaleHandleInternal {
 public:
  bool IsValid() const { return isValid; }
  float Scale() const { return scale; }

 private:
  void Init(float newScale) override { scale = newScale, isValid = true; }
  void Reset() override { scale = 0, isValid = false; }

  bool isValid = false;
  float scale = 0;
};

class ITimeScaleManager {
 public:
  // Each begin is paired with one end.
  virtual void BeginTimeScale(TimeScaleHandle& handle, float scale) = 0;
  virtual void EndTimeScale(TimeScaleHandle& handle) = 0;

 protected:
  ~ITimeScaleManager() = default;
};

class TimeScaleManager : public AbstractService<ITimeScaleManager>, public ITimeScaleManager {
 public:
  void BeginTimeScale(TimeScaleHandle& handle, float scale) override;
  void EndTimeScale(TimeScaleHandle& handle) override;

  void OnCreate() override { Recompute(); }

 private:
  void Recompute();

  std::vector<Ref<TimeScaleHandle>> handles;
};

}  // namespace Kernova
