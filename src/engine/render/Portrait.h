// A model's likeness as a sprite, for card faces and the like. It is painted when it is first drawn,
// so a run that draws nothing pays nothing for it.
#pragma once

#include <string>
#include <vector>

#include "engine/picture/Sprite.h"
#include "engine/render/Shading.h"
#include "engine/render/View.h"
#include "engine/scene/Template.h"

namespace engine {

// The defaults suit a model whose up is +y and whose front is +z.
struct PortraitSettings {
  Vec2i size{256, 256};
  Vec3 towardsEye{0.55f, 0.5f, 1};                         // from the model; of any length
  Lighting lighting{.towardsSun = {0.15f, 0.75f, 0.65f}};  // its `up` is the picture's too
  float margin = 0.04f;                                    // on each side, as a share of the picture
  float fieldOfView = 20;
  float outline = 0;  // around the silhouette, in pixels; the margin must leave room for it
  Color outlineColor = kBlack;
};

// The model's enabled meshes, without blob shadows, fitted into the picture on a transparent ground. The
// template is built under the run's root but never comes to life: no hook runs. The name is the sprite's
// identity.
Sprite Portrait(std::string name, Template model, const PortraitSettings& settings = {});

// The view in which the points just fill the picture.
View FramePortrait(const std::vector<Vec3>& points, const PortraitSettings& settings);

}  // namespace engine
