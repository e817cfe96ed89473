// Components that rearrange a scene once, when they are created.
#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "framework/services/AbstractBehaviour.h"

namespace Kernova {

template <bool kIsShown>
class SwitchOnAwake : public Component {
 public:
  std::vector<Ref<Node>> GOB_Show;

  void OnCreate() override {
    // The last word goes to whichever component is created later, if a node stands in several
    // lists.
    for (const Ref<Node>& object : GOB_Show) object->SetActive(kIsShown);
  }
};

using HideOnAwake = SwitchOnAwake<false>;
using ShowOnAwake = SwitchOnAwake<true>;

// The nodes stay active.
class HideRendererS : public Component {
 public:
  std::vector<Ref<Drawable>> renderer_hide;

  void OnCreate() override {
    for (const Ref<Drawable>& renderer : renderer_hide) renderer->SetEnabled(false);
  }
};

class ReparentOnAwake : public Component {
 public:
  Ref<Node> NewParent;
  bool KeepTransform = false;

  void OnCreate() override {
    // With LocalPose the node moves along with its new parent: at local (1, 0, 0), under an
    // unturned, unscaled parent at (5, 0, 0), it lands at (6, 0, 0). WorldPose leaves it where it
    // was seen.
    node().SetParent(*NewParent, KeepTransform ? Keep::WorldPose : Keep::LocalPose);
  }
};

}  // namespace Kernova
