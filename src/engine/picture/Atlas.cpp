/*
 * Rasterises sprites and glyphs when they are first asked for and packs them into texture pages,
 * each divided into shelves that fill from left to right. Picture and Glyph search their caches
 * and, on a miss, pass a premultiplied bitmap to Store, which reserves a place and uploads it.
 * Every use stamps the page with the current frame, and BeginFrame drops the stalest pages while
 * the budget is exceeded. Entries point into the list of pages, whose elements keep their address
 * as others come and go.
 */
#include "engine/picture/Atlas.h"

#include <glm/gtc/packing.hpp>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestShared = 512;  // anything taller or wider gets a texture of its own
constexpr int kLargestPicture = 2560;
constexpr int kShelfStep = 8;
// A picture's first few sizes are drawn to the pixel. One that keeps changing goes by steps.
constexpr std::size_t kExactSizes = 4;
constexpr float kStepsPerOctave = 2;

template <class V>
auto LongSide(const V& size) {
  return std::max(size.x, size.y);
}

Bitmap Premultiplied(Bitmap bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    // Adding 127 rounds to the nearest value: 100 at alpha 130 becomes 51, where plain division
    // would give 50.
    const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
  return bitmap;
}

// Averages blocks of 2 by 2. It expects premultiplied pixels, so that transparent ones add no
// colour. An odd last row or column is dropped, so 5 becomes 2, and a side of 1 would become 0.
Bitmap Halved(const Bitmap& source) {
  Bitmap half = Bitmap::Filled(source.width / 2, source.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      Vec4 sum;
      for (int i = 0; i < 4; ++i) sum += glm::unpackUnorm4x8(source.At(2 * x + i % 2, 2 * y + i / 2));
      half.At(x, y) = glm::packUnorm4x8(sum / 4.f);
    }
  }
  return half;
}

// Repeats the edge all round, so that filtering there never reads a neighbour.
Bitmap Padded(const Bitmap& source) {
  Bitmap padded = Bitmap::Filled(source.width + 2, source.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    for (int x = 0; x < padded.width; ++x) {
      padded.At(x, y) =
          source.At(std::clamp(x - 1, 0, source.width - 1), std::clamp(y - 1, 0, source.height - 1));
    }
  }
  return padded;
}

// Packs everything that tells two glyph bitmaps apart into 63 bits: the weight, 21 for the
// character, then 14, 3, 12 and 12 for the cut. Lengths count in quarter pixels, so 16.25 is
// stored as 65, and cuts that round to the same quarters share one bitmap.
std::uint64_t KeyOf(FontWeight weight, char32_t character, const GlyphCut& cut) {
  std::uint64_t key = static_cast<std::uint64_t>(weight) << 21 | character;
  const auto append = [&](float quarters, int bits) {
    key = key << bits | std::clamp(RoundToInt(quarters * 4), 0, (1 << bits) - 1);
  };
  append(cut.size, 14);
  append(cut.shift, 3);
  append(cut.outline, 12);
  append(cut.drop, 12);
  return key;
}

}  // namespace

void Atlas::BeginFrame() {
  while (Texels() > budget_) {
    // No pages means no texels, so inside this loop there is at least one page to find.
    const auto stalest = std::ranges::min_element(pages_, {}, &Page::lastUse);
    // If even the stalest page served the frame just ended, all of them did, and the excess stays.
    if (stalest->lastUse == frame_) break;
    // The entries go first, as they are found by the address of the page.
    Evict(*stalest);
    pages_.erase(stalest);
  }
  ++frame_;
}

const AtlasRegion& Atlas::Picture(const Sprite& sprite, Vec2 shownPixels) {
  // Neither the map nor the list inside moves its elements, so this reference and the regions
  // handed out stay valid while a painter runs or another size is added.
  Pictures& made = pictures_[sprite.Id()];
  const int wanted = sprite ? LongSideFor(sprite, shownPixels, made) : 1;
  for (const auto& [longSide, entry] : made.byLongSide) {
    if (longSide == wanted) return Use(entry);
  }
  return Use(made.byLongSide.emplace_back(wanted, Store(Rasterize(sprite, wanted, made))).second);
}

const AtlasRegion& Atlas::Glyph(FontWeight weight, char32_t character, const GlyphCut& cut) {
  const std::uint64_t key = KeyOf(weight, character, cut);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return Use(found->second);

  GlyphBitmap glyph = Font::Of(weight).Rasterize(character, cut);
  Entry entry = Store(Premultiplied(std::move(glyph.bitmap)));
  // Store knows nothing of the pen and leaves the corner at zero.
  entry.region.corner = glyph.corner;
  return Use(glyphs_.emplace(key, entry).first->second);
}

std::size_t Atlas::Texels() const {
  std::size_t texels = 0;
  for (const Page& page : pages_) texels += page.texture.Size().x * page.texture.Size().y;
  return texels;
}

int Atlas::LongSideFor(const Sprite& sprite, Vec2 shownPixels, const Pictures& made) const {
  const float natural = LongSide(sprite.Size());
  // The axis that is stretched more decides, but never beyond the longer shown side. A 100 by 50
  // sprite shown at 100 by 100 would need 200 and gets 100.
  const float needed = std::min(natural * LongSide(shownPixels / sprite.Size()), LongSide(shownPixels));
  const int exact = std::clamp(RoundToInt(needed), 2, kLargestPicture);
  if (sprite.IsPainted()) {
    // Painted sprites come only in halvings of their natural size, down to the last that is still
    // large enough: 1024 shown at 300 gives 512.
    int side = RoundToInt(natural);
    while (side / 2 >= exact) side /= 2;
    return side;
  }
  const auto isExact = [&](const auto& picture) { return picture.first == exact; };
  if (made.byLongSide.size() < kExactSizes || std::ranges::any_of(made.byLongSide, isExact)) return exact;
  // Rounds up to the next half octave, so that the picture is shrunk rather than enlarged: 100
  // becomes 128.
  const float octaves = std::ceil(std::log2(static_cast<float>(exact)) * kStepsPerOctave) / kStepsPerOctave;
  return std::min(RoundToInt(std::exp2(octaves)), kLargestPicture);
}

Bitmap Atlas::Rasterize(const Sprite& sprite, int longSide, Pictures& made) {
  if (!sprite) return Bitmap::Filled(1, 1, 0xFFFFFFFF);
  if (!sprite.IsPainted()) {
    const Vec2 size = sprite.Size() * (static_cast<float>(longSide) / LongSide(sprite.Size()));
    return Premultiplied(sprite.Rasterize(glm::max(Vec2i(glm::round(size)), 1)));
  }
  // The painter runs once per sprite, at its natural size. Smaller versions are halved from the
  // kept result.
  if (made.painting.pixels.empty()) made.painting = Premultiplied(sprite.Rasterize(sprite.Size()));
  Bitmap bitmap = made.painting;
  // Stops early once the shorter side is 1: a 256 by 2 painting wanted at 64 ends as 128 by 1.
  while (std::max(bitmap.width, bitmap.height) > longSide && std::min(bitmap.width, bitmap.height) > 1) {
    bitmap = Halved(bitmap);
  }
  return bitmap;
}

Atlas::Entry Atlas::Store(const Bitmap& premultiplied) {
  ++rasterizedCount_;
  const Vec2i size(premultiplied.width, premultiplied.height);
  const auto [page, corner] = Reserve(size + 2);
  page->texture.Write(corner, Padded(premultiplied));

  // The reserved place includes the border, so the picture itself starts one texel further in.
  // Rows run from the top, hence the swapped y values in the region.
  const Vec2 topLeft = Vec2(corner + 1) / Vec2(page->texture.Size());
  const Vec2 bottomRight = Vec2(corner + 1 + size) / Vec2(page->texture.Size());
  const bool isOpaque =
      std::ranges::all_of(premultiplied.pixels, [](auto pixel) { return pixel >> 24 == 255; });
  return {{&page->texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, size, {}, isOpaque},
          page};
}

std::pair<Atlas::Page*, Vec2i> Atlas::Reserve(Vec2i size) {
  if (LongSide(size) > kLargestShared) {
    // The single shelf is entered as full, so nothing else is ever placed on this page.
    return {&pages_.emplace_back(Page{gl::Texture(size), {{0, size.y, size.x}}}), {}};
  }
  for (Page& page : pages_) {
    if (const auto corner = page.Reserve(size)) return {&page, *corner};
  }
  Page& page = pages_.emplace_back(Page{gl::Texture(Vec2i(kPageSide))});
  // Neither side exceeds kLargestShared here, so an empty page has room and the result holds a
  // value.
  return {&page, *page.Reserve(size)};
}

std::optional<Vec2i> Atlas::Page::Reserve(Vec2i size) {
  // A height of 21 rounds up to 24 and may go on shelves from 24 to 32 high. Taller ones are
  // refused, as they would waste too much.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    return candidate.height >= height && candidate.height <= height * 4 / 3 &&
           candidate.used + size.x <= texture.Size().x;
  });
  if (shelf == shelves.end()) {
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + height > texture.Size().y) return std::nullopt;
    shelf = shelves.insert(shelf, {y, height});
  }
  return Vec2i(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

const AtlasRegion& Atlas::Use(const Entry& entry) const {
  // This stamp is what keeps the region valid until the next BeginFrame.
  entry.page->lastUse = frame_;
  return entry.region;
}

// The kept paintings stay, so a painted sprite can return without its painter running again.
void Atlas::Evict(const Page& page) {
  std::erase_if(glyphs_, [&](const auto& glyph) { return glyph.second.page == &page; });
  for (auto& [id, made] : pictures_) {
    made.byLongSide.remove_if([&](const auto& picture) { return picture.second.page == &page; });
  }
}

}  // namespace engine
