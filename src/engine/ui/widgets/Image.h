// Shows a sprite, tinted by its colour, or without one the plain colour. A sprite with a border is
// nine-sliced; any other is stretched, or fitted when it keeps its aspect.
#pragma once

#include "engine/ui/widgets/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  explicit Image(Sprite picture = {}, const Color& tint = kWhite) : sprite(std::move(picture)), color(tint) {}
  explicit Image(const Color& plain) : color(plain) {}

  Sprite sprite;
  Color color;
  bool keepsAspect = false;
  // While keeping its aspect, it leaves no gap and sticks out instead: a backdrop for any screen.
  bool overfills = false;
  // The share that is shown, from the left.
  float fillAmount = 1;

  Color GetColor() const override { return color; }
  void SetColor(const Color& tint) override { color = tint; }

  void Draw(Brush& brush) const override;
};

}  // namespace engine
