// Questions about the UI as it stands now: what a touch would reach, and what can be read.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Node.h"

namespace engine {

// The frontmost node that catches a touch at that screen point, or null.
Node* UiNodeAt(Vec2 point);

// Whether the finger is over something that catches it. In the frame of a press or a release this is
// what the finger met, even if that has since closed in answer.
bool IsPointerOverUi();

// Every node that catches touches somewhere, back to front, whether or not others cover it.
std::vector<Node*> TouchCatchers();

struct VisibleText {
  Ref<Node> node;
  std::string text;  // without tags
  Rect box;          // of its glyphs on the screen, as far as they are not clipped
  bool isCut = false;
};

// Back to front; a text that others cover is listed too.
std::vector<VisibleText> VisibleTexts();

}  // namespace engine
