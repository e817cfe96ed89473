// What images and texts share: they fill the rectangle of their node, in a colour. They catch no
// touch unless that rectangle is told to (UiRect::CatchTouches).
#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

class Graphic : public UiElement {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(const Color& color) = 0;

  float Alpha() const { return GetColor().a; }
  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

  // Throws MissingObjectError on a node without one of its own.
  UiRect& rect() const { return node().Get<UiRect>(); }
};

}  // namespace engine
