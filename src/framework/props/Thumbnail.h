// An author's record of how a template's icon is to be rendered.
#pragma once

#include "engine/math/Color.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/Namespaces.h"

namespace Kernova {

struct Thumbnail {
  Template subject;
  Sprite Icon;
  int iconSize = 512;
  float iconPreviewBrightness = 1;
  Vec3 iconPreviewOffset{0, 0, -2};
  Vec3 iconPreviewAngles;
  Vec3 iconPreviewPosition;
  Vec3 iconPreviewRotation;
  Vec3 iconPreviewScale = kOne;
  Color iconBackgroundColor{0.2f, 0.2f, 0.2f, 1};
};

}  // namespace Kernova
