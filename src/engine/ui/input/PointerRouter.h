// Turns the finger's presses, moves and releases into events for the pointer handlers under it. The
// UI system owns it and runs it first thing in a frame.
#pragma once

#include "engine/runtime/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

class PointerRouter {
 public:
  // In canvas units: how far a finger may wander and still tap.
  static constexpr float kDragThreshold = 8;

  static Node* Pick(Vec2 point);
  static bool Catches(const Node& node);

  void Route(const Input& input);
  bool IsOverUi(const Input& input) const;

 private:
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release();
  void Unpress();

  PointerEvent event_;
  Ref<Node> pressed_, clickable_, draggable_;
  float dragThreshold_ = 0;
  bool isDragging_ = false;
  bool metUi_ = false;
};

}  // namespace engine
