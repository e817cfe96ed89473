/*
 * Turns the pictures and texts of one node into textured rectangles in a draw list. The
 * constructor settles the node's plane on the screen and the density to rasterise at; Picture and
 * Glyphs then fetch regions from the atlas and add them with the tint, greyness, clip and fade of
 * the surroundings. What is found to be out of sight is dropped before the atlas is asked.
 */
#include "engine/ui/draw/Brush.h"

#include "engine/picture/GlyphQuads.h"
#include "engine/ui/draw/DrawList.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

// A scale that somebody chose, such as 0.9, is rasterised for exactly. Any other is a tween passing
// by, and makes do with a power of two.
float RasterScale(float scale) {
  constexpr float kRoundScale = 0.05f, kMostMagnified = 1.25f;
  const float nearest = std::round(scale / kRoundScale) * kRoundScale;
  if (nearest > 0 && std::abs(scale - nearest) < kTolerance) return nearest;
  // A passing 1.23 uses 1 and 1.28 uses 2, so above the floor nothing is magnified more than 1.25
  // times. The floor of one half also keeps a scale of 0 out of the logarithm.
  return std::exp2(std::ceil(std::log2(std::max(scale / kMostMagnified, 0.5f))));
}

// Where a picture is cut along one axis: on its rectangle, and as fractions of the picture.
struct Cuts {
  std::array<float, 4> at, fraction;
};

Cuts CutsAlong(int axis, const Rect& rect, const Edges& border, Vec2 density, Vec2 pixels) {
  // Whole texels, so that no cut falls inside one: a border of 5 at a density of 1.25 takes 6
  // texels and so covers 4.8 units.
  const Vec2 texels =
      glm::round(Vec2(border.Low()[axis], border.High()[axis]) * std::max(density.x, density.y));
  Vec2 sides = texels / std::max(density.x, density.y);
  // Borders that do not fit shrink in proportion: 20 and 10 in a room of 15 become 10 and 5. Their
  // fractions stay, so the corners are squeezed, not cropped.
  if (const float room = rect.Size()[axis]; sides.x + sides.y > room) sides *= room / (sides.x + sides.y);
  const float low = rect.min[axis], high = rect.max[axis];
  return {{low, low + sides.x, high - sides.y, high},
          {0, texels.x / pixels[axis], 1 - texels.y / pixels[axis], 1}};
}

}  // namespace

Brush::Brush(DrawList& list, Atlas& atlas, const Node& node, const Surroundings& surroundings,
             float canvasScale)
    : list_(list), atlas_(atlas), surroundings_(surroundings) {
  const Placement own = Placement::Of(node.LocalToWorld());
  // Without the canvas's scale, so that a chosen 0.9 is recognised on any screen, and without the
  // nudge, which therefore never changes the density.
  const Vec2 scale = own.Scale() / canvasScale;
  plane_ = surroundings.nudge * own;
  density_ = Vec2(RasterScale(scale.x), RasterScale(scale.y)) * canvasScale;
  // Sharp means one texel per pixel: upright, evenly scaled and shown at just the density
  // rasterised. A mirrored plane has a negative component and fails the distance test.
  isSharp_ = plane_.IsUpright() && density_.x == density_.y &&
             Distance(Vec2(plane_.right.x, plane_.up.y), density_) < kTolerance * canvasScale;
}

void Brush::Picture(const Sprite& sprite, Rect rect, const Color& color, Vec2 shown) {
  const Color tint = color * surroundings_.tint;
  if (tint.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0 || plane_.IsFlat() || !IsInSight(rect)) return;

  const Edges border = sprite.Border();
  const bool isSliced = border != Edges();
  // A sliced sprite is rasterised at its own size, since its middle gets stretched; a plain one at
  // the size it fills.
  const Vec2 pixels = isSliced ? sprite.Size() * std::max(density_.x, density_.y) : rect.Size() * density_;
  const AtlasRegion& region = atlas_.Picture(sprite, pixels);
  if (isSharp_) rect = Snapped(rect, sprite && !isSliced);

  const Vec2 limit = PointIn(rect, shown);
  const Vec2 whole = glm::max(glm::round(pixels), 1.f);
  const Cuts x = CutsAlong(0, rect, border, density_, whole), y = CutsAlong(1, rect, border, density_, whole);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
      const Rect kept{slice.min, glm::min(slice.max, limit)};
      // Without a border the outer slices are empty, and one quad remains.
      if (kept.Size().x <= 0 || kept.Size().y <= 0) continue;
      const Rect part{{x.fraction[column], y.fraction[row]}, {x.fraction[column + 1], y.fraction[row + 1]}};
      // The texture part is cut by the same share as the slice: half of a plain picture shows half
      // its texels, unsqueezed.
      list_.Add(plane_, kept, region, {part.min, PointIn(part, kept.Size() / slice.Size())},
                {tint, surroundings_.greyness, surroundings_.clip, surroundings_.fade});
    }
  }
}

void Brush::Glyphs(const TextLayout& layout, const TextStyle& style) {
  // Outline and shadow reach past the ink, so the box tested is widened by them.
  const float reach = layout.FontSize() * (style.outline + style.shadow);
  if (style.color.a <= 0 || plane_.IsFlat() ||
      !IsInSight({layout.Ink().min - reach, layout.Ink().max + reach}))
    return;

  const GlyphScale scale{std::max(density_.x, density_.y),
                         isSharp_ ? std::optional(plane_.origin) : std::nullopt};
  ForEachGlyphQuad(
      layout, style, scale, atlas_, [&](const Rect& rect, const AtlasRegion& region, const Color& color) {
        list_.Add(
            plane_, rect, region, {Vec2(0), Vec2(1)},
            {color * surroundings_.tint, surroundings_.greyness, surroundings_.clip, surroundings_.fade});
      });
}

// A picture keeps its size, to match its texels; panels round both edges, to meet their neighbours.
Rect Brush::Snapped(const Rect& rect, bool keepsSize) const {
  const Rect box = plane_.Around(rect);
  const Vec2 low = glm::round(box.min);
  // From 10.4 to 20.6, a picture lands on 10 to 20 and a panel on 10 to 21. At least one pixel
  // remains, so thin lines do not vanish.
  const Vec2 high = glm::max(keepsSize ? low + glm::round(box.Size()) : glm::round(box.max), low + 1.f);
  // Needs a plane that is not flat, which Picture has checked by then.
  return {*plane_.ToLocal(low), *plane_.ToLocal(high)};
}

}  // namespace engine
