/*
 * Builds immutable picture recipes and turns them into bitmaps on request. Load reads an asset
 * once per name and hands its text to FromSvg, which measures the root tag; Painted stores a
 * function instead. Rasterize then either calls that function or rewrites the root tag for the
 * wanted pixels and lets SDL_image draw it. Sizes are read and replaced by plain text search in
 * the root's opening tag, without an XML parser.
 */
#include "engine/picture/Sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

// The text from the start of an attribute's value on; null where the tag has no such attribute.
const char* AttributeOf(const std::string& tag, std::string_view name) {
  const std::string opening = fmt::format("{}=", name);
  for (auto at = tag.find(opening); at != std::string::npos; at = tag.find(opening, at + 1)) {
    // The blank before the name keeps "stroke-width=" from passing for "width=". The extra 1 skips
    // the opening quote. The result points into the tag, so the tag must outlive it.
    if (std::isspace(static_cast<unsigned char>(tag[at - 1]))) return &tag[at + opening.size() + 1];
  }
  return nullptr;
}

// The root element's opening tag, without its closing bracket.
std::string_view RootTagOf(std::string_view svg) {
  // Without a root the view becomes empty, so no attribute is found and SizeOfSvg throws.
  svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
  svg = svg.substr(0, svg.find('>'));
  return svg.ends_with('/') ? svg.substr(0, svg.size() - 1) : svg;
}

Vec2 SizeOfSvg(const std::string& name, const std::string& svg) {
  // The bracket put back keeps AttributeOf in bounds: should the tag end in "width=", the index
  // past the quote lands on the string's terminator.
  const std::string root = std::string(RootTagOf(svg)) + '>';
  const char* width = AttributeOf(root, "width");
  const char* height = AttributeOf(root, "height");
  Vec2 size;
  if (width && height) {
    // atof stops at the first character that is no number, so "24px" gives 24.
    size = {std::atof(width), std::atof(height)};
  } else if (const char* box = AttributeOf(root, "viewBox")) {
    // The box's origin is skipped: "0 0 48 24" gives 48 by 24.
    std::sscanf(box, "%*f %*f %f %f", &size.x, &size.y);
  }
  if (size.x <= 0 || size.y <= 0) throw FileError(fmt::format("the picture \"{}\" has no size", name));
  return size;
}

// Left to scale a picture itself, the decoder keeps the aspect and leaves the last row or column of
// pixels half empty. Of two attributes of one name it heeds the later.
std::string StretchedTo(Vec2i pixels, const std::string& svg, Vec2 size) {
  const std::string_view root = RootTagOf(svg);
  std::string attributes =
      fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", pixels.x, pixels.y);
  // Without a view box a new width and height would enlarge only the canvas. A 24 by 24 picture
  // asked for at 48 by 48 gets "0 0 24 24", which stretches the drawing with it.
  if (root.find("viewBox") == root.npos) attributes += fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
  // The root view points into svg, so the difference of the pointers is the tag's end, behind the
  // attributes already there.
  return std::string(svg).insert(root.data() + root.size() - svg.data(), attributes);
}

Bitmap RasterizeSvg(const std::string& name, const std::string& svg) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(source),
                                                                         SDL_FreeSurface);
  // The loader leaves the source open, so it is closed here, before the check, on success and
  // failure alike.
  SDL_RWclose(source);
  if (!surface) throw FileError(fmt::format("cannot draw the picture \"{}\": {}", name, IMG_GetError()));

  Bitmap bitmap = Bitmap::Filled(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are copied singly because the surface's pitch may be longer than its pixels.
    const auto* row = static_cast<const std::byte*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(std::uint32_t));
  }
  return bitmap;
}

}  // namespace

struct Sprite::Recipe {
  std::string name;
  Vec2 size;
  Edges border;
  std::string svg;
  Painter painter;
  // Hashed from the name, which must stay declared above it, since members are initialized in
  // order.
  std::size_t id = std::hash<std::string>{}(name);
};

Sprite::Sprite(Recipe recipe) : recipe_(std::make_shared<const Recipe>(std::move(recipe))) {}

Sprite Sprite::Load(std::string_view name) {
  // Assets never change, so every run of the process may share what was read.
  static std::map<std::string, Sprite, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

  const std::string file = fmt::format("pictures/{}.svg", name);
  if (!std::filesystem::is_regular_file(AssetFolder() / file)) {
    throw KeyNotFoundError(fmt::format("no picture \"{}\"", name));
  }
  // Stored only after reading and measuring succeed, so a failed name is tried afresh next time.
  return loaded.emplace(name, FromSvg(std::string(name), ReadAsset(file))).first->second;
}

Sprite Sprite::FromSvg(std::string name, std::string svg, Edges border) {
  // Measured first, while both strings are still whole; they are moved from below.
  const Vec2 size = SizeOfSvg(name, svg);
  return Sprite({.name = std::move(name), .size = size, .border = border, .svg = std::move(svg)});
}

Sprite Sprite::Painted(std::string name, Vec2i size, Painter painter) {
  return Sprite({.name = std::move(name), .size = size, .painter = std::move(painter)});
}

const std::string& Sprite::Name() const {
  // The result is a reference, so the empty sprite needs a string that outlives the call.
  static const std::string none;
  return recipe_ ? recipe_->name : none;
}

std::size_t Sprite::Id() const { return recipe_ ? recipe_->id : 0; }

Vec2 Sprite::Size() const { return recipe_ ? recipe_->size : Vec2(); }

Edges Sprite::Border() const { return recipe_ ? recipe_->border : Edges(); }

bool Sprite::IsPainted() const { return recipe_ && recipe_->painter; }

Bitmap Sprite::Rasterize(Vec2i pixels) const {
  if (!recipe_) throw InvalidOperationError("the empty sprite has no pixels");
  if (IsPainted()) return recipe_->painter(pixels);
  return RasterizeSvg(recipe_->name, StretchedTo(pixels, recipe_->svg, recipe_->size));
}

}  // namespace engine
