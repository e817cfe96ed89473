// The game's typefaces. A font measures in ems, so that text is laid out alike at every resolution
// and without a screen, and rasterises single glyphs for the atlas. Fonts live as long as the process.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math/Shapes.h"
#include "engine/render/Bitmap.h"

namespace engine {

enum class FontWeight { Black, Bold };

struct GlyphMetrics {
  unsigned index = 0;
  float advance = 0;
  Rect ink;  // from the pen on the baseline; of size zero for a space
};

// How one glyph is to be rasterised. All in pixels.
struct GlyphCut {
  float size = 16;
  float shift = 0;    // to the right, below one pixel
  float outline = 0;  // grows the shape on all sides
  float drop = 0;     // and further downwards, as a shadow
};

struct GlyphBitmap {
  Bitmap bitmap;  // white, with the coverage as alpha
  Vec2i corner;   // its bottom left, from the pen
};

class Font {
 public:
  static const Font& Of(FontWeight weight);
  ~Font();

  const GlyphMetrics& Metrics(char32_t character) const;
  float Kerning(const GlyphMetrics& left, const GlyphMetrics& right) const;
  float CapHeight() const { return Metrics(U'H').ink.max.y; }

  GlyphBitmap Rasterize(char32_t character, const GlyphCut& cut) const;

 private:
  struct Face;
  explicit Font(const char* file);

  std::unique_ptr<Face> face_;
  mutable std::unordered_map<char32_t, GlyphMetrics> metrics_;
};

}  // namespace engine
