/*
 * Draws an outline around a picture's silhouette and saves pictures as PNG. Outlined first
 * measures, for each pixel, how far the outline covers it, then lays the picture over that cover.
 * The size stays the same, so an outline is cut off at the picture's border.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Errors.h"

namespace engine {
namespace {

Color Unpacked(std::uint32_t pixel) {
  // The shift is 8 * index bits: 0x80FF0000 gives red 0, green 0, blue 1 and alpha 128 / 255,
  // about 0.5.
  const auto channel = [pixel](int index) { return (pixel >> 8 * index & 255) / 255.f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

bool IsSolid(const Bitmap& picture, int x, int y) {
  // Solid means at least half opaque. The range tests come first, as they guard At; a place
  // outside is not solid, so a shape that touches the border has an edge there.
  return x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.At(x, y) >> 24 >= 128;
}

bool IsOnEdge(const Bitmap& picture, int x, int y) {
  return IsSolid(picture, x, y) && !(IsSolid(picture, x - 1, y) && IsSolid(picture, x + 1, y) &&
                                     IsSolid(picture, x, y - 1) && IsSolid(picture, x, y + 1));
}

// How much of each pixel lies within `width` of the silhouette's edge.
std::vector<float> CoverAroundEdge(const Bitmap& picture, float width) {
  // Far enough, since the cover below is down to 0 at width + 1.
  const int reach = static_cast<int>(std::ceil(width));
  std::vector<float> cover(picture.pixels.size());
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!IsOnEdge(picture, x, y)) continue;
      for (int v = std::max(y - reach, 0); v <= std::min(y + reach, picture.height - 1); ++v) {
        for (int u = std::max(x - reach, 0); u <= std::min(x + reach, picture.width - 1); ++u) {
          float& share = cover[v * picture.width + u];
          // The old share is the lower limit, so the nearest edge pixel wins whatever the order.
          // With a width of 2, a distance of 2 gives 1, the square root of 5 gives about 0.76, and
          // 3 gives 0.
          share = std::clamp(width + 1 - std::hypotf(u - x, v - y), share, 1.f);
        }
      }
    }
  }
  return cover;
}

}  // namespace

Bitmap Outlined(const Bitmap& picture, float width, const Color& color) {
  const std::vector<float> cover = CoverAroundEdge(picture, width);
  Bitmap outlined = picture;
  for (std::size_t i = 0; i < cover.size(); ++i) {
    // Skipped pixels keep their exact value, and the division below never meets an alpha of 0.
    if (cover[i] == 0) continue;
    const Color own = Unpacked(picture.pixels[i]);
    // The picture lies over the outline: an own alpha of 0.5 with a cover of 0.5 gives 0.75, and
    // the own colour then weighs 0.5 / 0.75, two thirds. The alpha of the outline's colour plays
    // no part.
    const float alpha = own.a + (1 - own.a) * cover[i];
    outlined.pixels[i] = Lerp(color, own, own.a / alpha).WithAlpha(alpha).Packed();
  }
  return outlined;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  // SDL only reads the pixels, but has no way to say so.
  auto* pixels = const_cast<std::uint32_t*>(bitmap.pixels.data());
  // The surface borrows the pixels, and freeing it leaves them to the bitmap. ABGR8888 names the
  // channels from the highest byte down, which puts red in the lowest.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                         SDL_PIXELFORMAT_ABGR8888),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw FileError(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace engine
