// A debugging aid that no shipped scene holds: the keys N and M cut the object it stands on.
#pragma once

#include "engine/runtime/Runtime.h"
#include "kits/cutting/SplitManager.h"

namespace Kernova {

class TEST111 : public Component {
 public:
  void OnFrame() override {
    if (TheRuntime().input().WasKeyPressed('n')) Cut(0);
    if (TheRuntime().input().WasKeyPressed('m')) Cut(0.2f);
  }

 private:
  void Cut(float height) { splitManager->Cat_2part(node().Get<ISplitTarget>(), YYY, height); }

  Inject<ISplitManager> splitManager{this};
};

}  // namespace Kernova
