// Keeps rasterised pictures and glyphs in a few large textures, with alpha premultiplied. The
// renderer owns it. What it hands out is good until the next BeginFrame, so ask again every frame.
#pragma once

#include <list>
#include <unordered_map>

#include "engine/gl/Texture.h"
#include "engine/math/Shapes.h"
#include "engine/picture/Font.h"
#include "engine/picture/Sprite.h"

namespace engine {

struct AtlasRegion {
  const gl::Texture* texture = nullptr;
  Rect uv;  // min belongs to the picture's bottom left, max to its top right
  Vec2i pixels;
  Vec2i corner;  // of a glyph: its bottom left, from the pen
  bool isOpaque = false;
};

class Atlas {
 public:
  static constexpr std::size_t kDefaultBudget = 20 << 20;

  // The budget counts texels. One frame may need more; the excess goes once it is out of use.
  explicit Atlas(std::size_t budget = kDefaultBudget) : budget_(budget) {}

  void BeginFrame();

  // The sprite at about the size in pixels that it is shown; plain white for the empty sprite.
  // A painted sprite's painter runs inside this call and may leave another frame target bound.
  const AtlasRegion& Picture(const Sprite& sprite, Vec2 shownPixels);
  const AtlasRegion& Glyph(FontWeight weight, char32_t character, const GlyphCut& cut);

  std::size_t Texels() const;
  int RasterizedCount() const { return rasterizedCount_; }

 private:
  struct Shelf {
    int y, height, used = 0;
  };
  struct Page {
    gl::Texture texture;
    std::vector<Shelf> shelves;
    std::uint64_t lastUse = 0;

    std::optional<Vec2i> Reserve(Vec2i size);
  };
  struct Entry {
    AtlasRegion region;
    Page* page;
  };
  struct Pictures {
    std::list<std::pair<int, Entry>> byLongSide;
    Bitmap painting;  // kept, since painting is dear
  };

  int LongSideFor(const Sprite& sprite, Vec2 shownPixels, const Pictures& made) const;
  Bitmap Rasterize(const Sprite& sprite, int longSide, Pictures& made);
  Entry Store(const Bitmap& premultiplied);
  std::pair<Page*, Vec2i> Reserve(Vec2i size);
  const AtlasRegion& Use(const Entry& entry) const;
  void Evict(const Page& page);

  std::size_t budget_;
  std::uint64_t frame_ = 1;
  int rasterizedCount_ = 0;
  std::list<Page> pages_;
  std::unordered_map<std::size_t, Pictures> pictures_;
  std::unordered_map<std::uint64_t, Entry> glyphs_;
};

}  // namespace engine
