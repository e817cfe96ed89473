#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>

#include "engine/base/Errors.h"

namespace engine {

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  // SDL only reads the pixels, but has no way to say so.
  auto* pixels = const_cast<std::uint32_t*>(bitmap.pixels.data());
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                         SDL_PIXELFORMAT_ABGR8888),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw FileError(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace engine
