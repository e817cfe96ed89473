// Buttons that open a given window, and close the window they stand in. Each uses the first Button on
// or below its node.
#pragma once

#include "engine/ui/widgets/Button.h"
#include "framework/windows/WindManager.h"

namespace Kernova {

class ButtonWindOpen : public Component {
 public:
  explicit ButtonWindOpen(TypeWind window) : typeWind(window) {}

  TypeWind typeWind;

  void OnStart() override {
    node().GetBelow<Button>().onClick.Add(*this, [this] { windManager->OpenWind(typeWind); });
  }

 private:
  Inject<IWindManager> windManager{this};
};

class ButtonWindClose : public Component {
 public:
  void OnStart() override {
    abstractWind = node().GetAbove<AbstractWind>();
    node().GetBelow<Button>().onClick.Add(*this, [this] { abstractWind->DoCloseWind(); });
  }

 private:
  Ref<AbstractWind> abstractWind;
};

}  // namespace Kernova
