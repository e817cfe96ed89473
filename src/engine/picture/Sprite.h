// A picture as a cheap value: copy it, compare it, keep it anywhere. It holds only the recipe (SVG
// text or a painter); pixels are made when it is first drawn, at about the size it is shown.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

struct Bitmap;

// A distance for each side of a rectangle: a margin, a padding, a nine-slice border.
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Edges() = default;
  constexpr Edges(float all) : Edges(all, all) {}
  constexpr Edges(float sides, float ends) : Edges(sides, ends, sides, ends) {}
  constexpr Edges(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }

  friend bool operator==(const Edges&, const Edges&) = default;
};

class Sprite {
 public:
  // Makes the picture at the size in pixels that it is asked for.
  using Painter = std::function<Bitmap(Vec2i pixels)>;

  Sprite() = default;

  // "icons/gold" is assets/pictures/icons/gold.svg. Throws KeyNotFoundError for an unknown name.
  static Sprite Load(std::string_view name);
  // A picture of generated SVG text, whose root element gives its size. With a border (in the SVG's
  // units, shown as canvas units) an image stretches only its middle.
  static Sprite FromSvg(std::string name, std::string svg, Edges border = {});
  // A picture that code paints. `size` is the resolution at which it is painted, once, when first
  // drawn; the painter may use GL.
  static Sprite Painted(std::string name, Vec2i size, Painter painter);

  explicit operator bool() const { return recipe_ != nullptr; }
  // The name is a sprite's identity: two recipes of one name must give the same picture.
  friend bool operator==(const Sprite& a, const Sprite& b) { return a.Id() == b.Id(); }

  // Each of these is empty or zero for the empty sprite.
  const std::string& Name() const;
  std::size_t Id() const;
  Vec2 Size() const;
  Edges Border() const;
  bool IsPainted() const;

  Bitmap Rasterize(Vec2i pixels) const;

 private:
  struct Recipe;
  explicit Sprite(Recipe recipe);

  std::shared_ptr<const Recipe> recipe_;
};

}  // namespace engine
