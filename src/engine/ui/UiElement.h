// The base of every component that takes part in showing the UI, and what a node hands down to its
// children while a canvas is walked for drawing or for a touch.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Placement.h"

namespace engine {

class Brush;

struct Surroundings {
  Rect area;            // the nearest rectangle, in the node's own space
  Rect clip;            // on the screen
  EdgeFade fade;        // of the nearest clip that has soft edges
  Color tint = kWhite;  // its alpha is the opacity of the groups above
  float greyness = 0;
  Placement nudge;  // moves the picture on the screen, but not what a touch hits
  bool takesInput = true;
};

class UiElement : public Component {
 public:
  // Changes what holds for this node and everything below it.
  virtual void Influence(Surroundings&) const {}
  virtual void Draw(Brush&) const {}
};

}  // namespace engine
