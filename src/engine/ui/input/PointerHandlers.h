// What a component implements to hear the finger. Its node's rectangle then catches touches, and
// each kind of event goes to the nearest node at or above the touched one that has a handler for it.
#pragma once

#include "engine/math/Math.h"

namespace engine {

// In screen pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;  // since the last drag step, or since the press
  Vec2 pressPosition;
};

class IPointerHandler {
 public:
  // While false, it is as if the component were no handler.
  virtual bool WantsPointer() const { return true; }

 protected:
  ~IPointerHandler() = default;
};

class IPointerDownHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  // The finger lifted, wherever that was, or began to drag another node.
  virtual void OnPointerUp(const PointerEvent&) {}
};

class IPointerClickHandler : public virtual IPointerHandler {
 public:
  // Pressed and released on it, with no drag in between.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler : public virtual IPointerHandler {
 public:
  // A press that may become a drag.
  virtual void OnDragPossible(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  // In each frame in which the finger moved, the first of the drag too.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
