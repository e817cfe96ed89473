// The scene service that makes follow values and ticks them in every frame, also while layers are paused.
// A callback may make or dispose follow values.
#pragma once

#include <memory>
#include <vector>

#include "framework/services/AbstractService.h"
#include "kits/follow/DoMatt.h"

namespace Kernova {

class IDoMattManager {
 public:
  std::shared_ptr<DoMatt_vector3> Create_DoMatt_vector3() { return Create<DoMatt_vector3>(); }
  std::shared_ptr<DoMatt_float> Create_DoMatt_float() { return Create<DoMatt_float>(); }
  std::shared_ptr<DoMatt_rot> Create_DoMatt_rot() { return Create<DoMatt_rot>(); }
  std::shared_ptr<DoMatt_angle> Create_DoMatt_angle() { return Create<DoMatt_angle>(); }

 protected:
  ~IDoMattManager() = default;

  virtual void Adopt(std::shared_ptr<DoMatt_tween> value) = 0;

 private:
  template <class Kind>
  std::shared_ptr<Kind> Create() {
    auto value = std::make_shared<Kind>();
    Adopt(value);
    return value;
  }
};

class DoMattManager : public AbstractService<IDoMattManager>, public IDoMattManager {
 public:
  void Remove(const DoMatt_tween& doMatt_tween1);

  void OnFrame() override;

 private:
  void Adopt(std::shared_ptr<DoMatt_tween> value) override;

  // A removed one leaves a gap until the next frame's walk.
  std::vector<std::shared_ptr<DoMatt_tween>> ListDoMatt_tween;
};

}  // namespace Kernova
