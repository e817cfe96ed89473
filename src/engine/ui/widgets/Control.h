// The base of the widgets that answer the finger. A control catches touches on the rectangle of its
// node, so it needs one.
#pragma once

#include "engine/ui/UiRect.h"
#include "engine/ui/input/Listeners.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

class Control : public UiElement {
 public:
  bool interactable = true;

  // It is running and interactable, and no canvas group around it says otherwise.
  bool Answers() const;

  UiRect& rect() const { return node().Get<UiRect>(); }
};

}  // namespace engine
