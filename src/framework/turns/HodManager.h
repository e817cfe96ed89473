// Keeps exactly one of a scene's turn states current. It collects them on and below its node when the
// scene starts, and leaves and disposes them when the scene ends.
#pragma once

#include <vector>

#include "framework/services/AbstractService.h"
#include "framework/turns/Hod.h"

namespace Kernova {

struct IOnChangeHod : Observer<IOnChangeHod, Hod&> {};

class IHodManager {
 public:
  // Told after every switch, but not of the first entry.
  ObserverList<IOnChangeHod> OnChangeHod;

  // Asks the current state; the manager does not switch by itself.
  template <class T>
  void TrySwichHod() {
    current_Hod->TrySwichHod(typeid(T));
  }

  template <class T>
  bool IsCurrentHod() const {
    return dynamic_cast<T*>(current_Hod.Get()) != nullptr;
  }

 protected:
  virtual ~IHodManager() = default;

  Ref<Hod> current_Hod;
};

class HodManager : public AbstractService<IHodManager>, public IHodManager {
 public:
  // Switching to the current state leaves it and enters it again.
  template <class HodThis>
  void SwitchHod() {
    SwitchTo(First([](const Hod& hod) { return dynamic_cast<const HodThis*>(&hod) != nullptr; }));
  }

  void TEST_WIN() {}

  void OnStart() override;
  void OnDestroy() override;

 private:
  Hod& First(bool (*matches)(const Hod&)) const;
  void SwitchTo(Hod& target);

  std::vector<Ref<Hod>> list_Hod;
};

}  // namespace Kernova
