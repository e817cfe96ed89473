// One phase of a scene's flow, such as loading, playing or the result. The HodManager above it in the
// scene collects it, and enters and leaves it.
#pragma once

#include <typeinfo>

#include "framework/services/AbstractBehaviour.h"

namespace Kernova {

class HodManager;

class Hod : public AbstractBehaviour {
 public:
  // The manager enters the first such state when the scene starts.
  virtual bool isFirst() const = 0;
  virtual bool isPlayGame() const = 0;

  virtual void Init(HodManager& hodManager1);
  virtual void Enter() = 0;
  // Runs inside the switch, also one made by this state's own flow: it stops its flows here.
  virtual void Exit() = 0;
  virtual void Dispose() = 0;
  // The current state's say on a requested switch.
  virtual void TrySwichHod(const std::type_info& wanted) = 0;

 protected:
  Ref<HodManager> hodManager;
};

}  // namespace Kernova
