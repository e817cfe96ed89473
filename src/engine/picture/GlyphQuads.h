// Turns a laid-out text into textured rectangles, for the UI and for labels in the world alike.
#pragma once

#include "engine/picture/Atlas.h"
#include "engine/picture/TextLayout.h"

namespace engine {

struct GlyphScale {
  // Glyphs are rasterised for this; keep it to a few values while the text's size on screen changes.
  float pixelsPerUnit = 1;
  // Where the layout's origin falls on the screen, if the text is shown upright at exactly that
  // scale. Glyphs then land on whole pixels and stay sharp.
  std::optional<Vec2> pixelOrigin;
};

// Calls emit(rect in the layout's units, region, colour), back to front: the outlines, then the letters.
template <class Emit>
void ForEachGlyphQuad(const TextLayout& layout, const TextStyle& style, const GlyphScale& scale, Atlas& atlas,
                      Emit&& emit) {
  constexpr float kLargestGlyph = 320, kShiftsPerPixel = 4;
  const auto quarters = [](float pixels) { return std::round(pixels * 4) / 4; };
  const float shownSize = layout.FontSize() * scale.pixelsPerUnit;
  const float size = quarters(std::clamp(shownSize, 1.f, kLargestGlyph));
  const bool snaps = scale.pixelOrigin && shownSize >= 1 && shownSize <= kLargestGlyph;
  const float density = snaps ? scale.pixelsPerUnit : size / layout.FontSize();

  const auto put = [&](const PlacedGlyph& glyph, GlyphCut cut, const Color& color) {
    Vec2 pen = glyph.pen * density;
    if (snaps) {
      const Vec2 onScreen = pen + *scale.pixelOrigin;
      const float x = std::round(onScreen.x * kShiftsPerPixel) / kShiftsPerPixel;
      cut.shift = x - std::floor(x);
      pen = Vec2(std::floor(x), std::round(onScreen.y)) - *scale.pixelOrigin;
    }
    const AtlasRegion& region = atlas.Glyph(style.weight, glyph.character, cut);
    const Vec2 corner = pen + Vec2(region.corner);
    emit(Rect{corner / density, (corner + Vec2(region.pixels)) / density}, region, color);
  };

  if (style.outline > 0 || style.shadow > 0) {
    const GlyphCut cut{size, 0, quarters(style.outline * size), quarters(style.shadow * size)};
    const Color color = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a);
    for (const PlacedGlyph& glyph : layout.Glyphs()) put(glyph, cut, color);
  }
  for (const PlacedGlyph& glyph : layout.Glyphs()) {
    put(glyph, {size}, glyph.color ? glyph.color->WithAlpha(glyph.color->a * style.color.a) : style.color);
  }
}

}  // namespace engine
