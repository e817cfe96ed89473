/*
 * Measures and rasterises glyphs with FreeType. Metrics reads unscaled font units, divides them by
 * the em and caches the result, while Rasterize loads a glyph at its pixel size, copies it,
 * strokes the copy if asked and merges the shapes into one white bitmap. Const methods still
 * change the face's only glyph slot, the stroker and the cache, so calls on one font have to come
 * one after another.
 */
#include "engine/picture/Font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"

namespace engine {
namespace {

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

void Check(FT_Error error, const char* doing) {
  if (error) throw FileError(fmt::format("font error {} while {}", error, doing));
}

// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

// The cast holds only for glyphs in outline format, which is why Rasterize refuses embedded
// bitmaps when loading.
FT_Outline& OutlineOf(const OwnedGlyph& glyph) {
  return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
}

// The result is a band along the contour, not a filled shape, so the letter has to be drawn as
// well. The false keeps the source glyph alive, and the caller owns the new one.
OwnedGlyph Stroked(FT_Stroker stroker, const OwnedGlyph& glyph, float radius) {
  FT_Stroker_Set(stroker, Fixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph stroked = glyph.get();
  Check(FT_Glyph_Stroke(&stroked, stroker, false), "outlining a glyph");
  return {stroked, FT_Done_Glyph};
}

// Adds the shape, moved down by `drop` pixels, to what the glyph's bitmap already covers.
void Cover(GlyphBitmap& glyph, FT_Library library, FT_Outline& shape, float drop) {
  Bitmap& bitmap = glyph.bitmap;
  std::vector<unsigned char> coverage(bitmap.pixels.size());
  FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.height),
                   .width = static_cast<unsigned>(bitmap.width),
                   .pitch = bitmap.width,
                   .buffer = coverage.data(),
                   .num_grays = 256,
                   .pixel_mode = FT_PIXEL_MODE_GRAY};
  const FT_Pos x = Fixed(glyph.corner.x), y = Fixed(glyph.corner.y + drop);
  // Puts the bitmap's bottom left at the origin, where FreeType draws from. The shift is undone
  // afterwards because the same outline may be drawn again with a drop.
  FT_Outline_Translate(&shape, -x, -y);
  Check(FT_Outline_Get_Bitmap(library, &shape, &target), "drawing a glyph");
  FT_Outline_Translate(&shape, x, y);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    // All pixels are white, so the larger number is the one with more alpha: 0x80FFFFFF beats
    // 0x40FFFFFF. Overlapping shapes therefore never add up.
    bitmap.pixels[i] = std::max(bitmap.pixels[i], std::uint32_t{coverage[i]} << 24 | 0xFFFFFF);
  }
}

// Leaves an empty pixel all round, so that filtering never smears the glyph's edge.
GlyphBitmap BlankFor(const FT_Outline& shape, float drop) {
  FT_BBox box;
  // The control box encloses all control points, so it may exceed the ink but never cuts it.
  FT_Outline_Get_CBox(&shape, &box);
  // The y axis points up, so a drop lowers the bottom edge. From -10 to 130 in 64ths gives -2 to
  // 4, six pixels wide. An empty outline without a drop still gets 2 by 2.
  const Vec2i low = Vec2i(glm::floor(Vec2(box.xMin, box.yMin - Fixed(drop)) / 64.f)) - 1;
  const Vec2i high = Vec2i(glm::ceil(Vec2(box.xMax, box.yMax) / 64.f)) + 1;
  return {Bitmap::Filled(high.x - low.x, high.y - low.y), low};
}

}  // namespace

struct Font::Face {
  std::string bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;

  // The stroker goes before the library whose memory it uses, and closing the library also closes
  // the face. Both calls put up with null, so a constructor that throws halfway can still clean
  // up.
  ~Face() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  float Ems(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }
};

const Font& Font::Of(FontWeight weight) {
  // The first call loads both weights, whichever is asked for. If loading throws, the next call
  // tries again.
  static const Font black("fonts/Lato-Black.ttf"), bold("fonts/Lato-Bold.ttf");
  return weight == FontWeight::Black ? black : bold;
}

Font::Font(const char* file) : face_(std::make_unique<Face>()) {
  face_->bytes = ReadAsset(file);
  Check(FT_Init_FreeType(&face_->library), "starting");
  // FreeType reads from these bytes without copying them, so they must stay unchanged as long as
  // the face is open.
  Check(FT_New_Memory_Face(face_->library, reinterpret_cast<const FT_Byte*>(face_->bytes.data()),
                           std::ssize(face_->bytes), 0, &face_->face),
        "reading a font");
  Check(FT_Stroker_New(face_->library, &face_->stroker), "starting");
}

Font::~Font() = default;

const GlyphMetrics& Font::Metrics(char32_t character) const {
  if (const auto found = metrics_.find(character); found != metrics_.end()) return found->second;

  // A character that the font lacks gets index 0, the font's own sign for a missing glyph.
  const FT_UInt index = FT_Get_Char_Index(face_->face, character);
  Check(FT_Load_Glyph(face_->face, index, FT_LOAD_NO_SCALE), "measuring a glyph");
  const FT_Glyph_Metrics& glyph = face_->face->glyph->metrics;
  const Vec2 size(face_->Ems(glyph.width), face_->Ems(glyph.height));
  // The vertical bearing is the top of the ink above the baseline. With a top at 0.5 and a height
  // of 0.7, the bottom lies at -0.2.
  const Vec2 corner(face_->Ems(glyph.horiBearingX), face_->Ems(glyph.horiBearingY) - size.y);
  return metrics_[character] = {index, face_->Ems(glyph.horiAdvance), {corner, corner + size}};
}

float Font::Kerning(const GlyphMetrics& left, const GlyphMetrics& right) const {
  FT_Vector kerning{};
  Check(FT_Get_Kerning(face_->face, left.index, right.index, FT_KERNING_UNSCALED, &kerning), "kerning");
  return face_->Ems(kerning.x);
}

GlyphBitmap Font::Rasterize(char32_t character, const GlyphCut& cut) const {
  const FT_UInt index = Metrics(character).index;
  // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
  Check(FT_Set_Char_Size(face_->face, 0, Fixed(cut.size), 72, 72), "sizing a glyph");
  Check(FT_Load_Glyph(face_->face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "loading a glyph");
  // The shift is applied before the copy is taken, so the stroked band moves along with the
  // letter.
  FT_Outline_Translate(&face_->face->glyph->outline, Fixed(cut.shift), 0);
  FT_Glyph copy = nullptr;
  Check(FT_Get_Glyph(face_->face->glyph, &copy), "loading a glyph");

  std::vector<OwnedGlyph> shapes;
  shapes.emplace_back(copy, FT_Done_Glyph);
  if (cut.outline > 0) shapes.push_back(Stroked(face_->stroker, shapes.front(), cut.outline));

  // The last shape is the largest, the band if there is one and otherwise the letter, so a bitmap
  // made for it holds them all.
  GlyphBitmap glyph = BlankFor(OutlineOf(shapes.back()), cut.drop);
  for (const OwnedGlyph& shape : shapes) {
    Cover(glyph, face_->library, OutlineOf(shape), 0);
    if (cut.drop > 0) Cover(glyph, face_->library, OutlineOf(shape), cut.drop);
  }
  return glyph;
}

}  // namespace engine
