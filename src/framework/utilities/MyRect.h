// A plain rectangle whose edges belong to it.
#pragma once

#include "engine/math/Math.h"
#include "framework/Namespaces.h"

namespace Kernova {

struct MyRect {
  float Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0;

  MyRect() = default;
  MyRect(float xMin, float yMin, float xMax, float yMax) : Xmin(xMin), Ymin(yMin), Xmax(xMax), Ymax(yMax) {}
  MyRect(Vec2 vectorMin, Vec2 vectorMax) : MyRect(vectorMin.x, vectorMin.y, vectorMax.x, vectorMax.y) {}

  // The bounds are taken as given and not swapped: with Xmin above Xmax or Ymin above Ymax, no
  // point is inside. The default rectangle holds the single point (0, 0).
  static bool IsPointInMyRect(const MyRect& myRect, Vec2 point2) {
    return myRect.Xmin <= point2.x && point2.x <= myRect.Xmax && myRect.Ymin <= point2.y &&
           point2.y <= myRect.Ymax;
  }
};

}  // namespace Kernova
