// Keeps a stretched panel clear of the notch of a tall screen.
#pragma once

#include "framework/services/AbstractBehaviour.h"

namespace Kernova {

class UI_SafeZona : public AbstractBehaviour {
 public:
  // Canvas units.
  float topMargin = 29;
  float bottomMargin = 0;

  void OnStart() override { UpdatePanel2(); }
  void UpdatePanel2();

 private:
  float aspect = 0;
};

}  // namespace Kernova
