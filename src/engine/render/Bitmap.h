// A picture in main memory: what a screenshot, a rasterised drawing or a model's portrait is made
// of. A plain value.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Bitmap {
  int width = 0, height = 0;
  // Top row first. Red in the lowest byte (see Color::Packed), alpha not premultiplied.
  std::vector<std::uint32_t> pixels;

  static Bitmap Filled(int width, int height, std::uint32_t pixel = 0) {
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, pixel)};
  }

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The picture over its own silhouette, grown by that many pixels and filled with the colour.
Bitmap Outlined(const Bitmap& picture, float width, const Color& color);

// Throws FileError.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
