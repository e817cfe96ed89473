// Flat things in the world: a picture and a text, centred on their node and lying in its x-y plane.
// They are unlit, hidden by what stands in front of them, and hide nothing themselves.
#pragma once

#include <string>

#include "engine/picture/Sprite.h"
#include "engine/picture/TextLayout.h"
#include "engine/render/Drawable.h"
#include "engine/render/Shading.h"
#include "engine/tween/Tween.h"

namespace engine {

class FlatDrawable : public Drawable {
 public:
  // Takes the camera's rotation in place of its node's.
  bool facesCamera = false;
  int order = 0;  // see Surface

 protected:
  Mat4 PlaceIn(const SceneList& list) const;
};

class WorldSprite : public FlatDrawable {
 public:
  explicit WorldSprite(Sprite picture = {}, Vec2 worldSize = {1, 1}, const Color& tint = kWhite)
      : sprite(std::move(picture)), size(worldSize), color(tint) {}

  Sprite sprite;  // the empty one is a plain rectangle
  Vec2 size;
  Color color;
  Blend blend = Blend::Blended;
  bool flipX = false, flipY = false;

  void Draw(SceneList& list) const override;
  Bounds WorldBounds() const override;

 private:
  Rect Shape() const;
};

// Reads left to right from whichever side it is seen.
class WorldText : public FlatDrawable {
 public:
  explicit WorldText(std::string words = {}, const TextStyle& look = {})
      : text(std::move(words)), style(look) {}

  std::string text;
  TextStyle style;
  // The length in the world of one unit of the style's size.
  float unit = 0.02f;

  void Draw(SceneList& list) const override;

 private:
  mutable TextLayout layout_;
  mutable std::string arrangedText_;
  mutable TextStyle arrangedStyle_;
};

namespace tween {

Tween Fade(WorldSprite& sprite, float to, float duration);
Tween Fade(WorldText& text, float to, float duration);

}  // namespace tween
}  // namespace engine
