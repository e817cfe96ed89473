// Turns a string into placed glyphs: reads colour tags, wraps, shrinks to fit, cuts with an ellipsis
// and aligns. It needs no screen. Whoever shows a text keeps its layout and arranges it again on change.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/picture/Align.h"
#include "engine/picture/Font.h"

namespace engine {

struct TextStyle {
  float size = 16;     // of the em
  float minSize = 11;  // a text shrinks to this, and what still does not fit is cut
  Color color = kWhite;
  Align align = Align::Center;
  bool wrap = false;   // a line feed breaks the line either way
  bool plain = false;  // shows <color=#RRGGBB>...</color> as typed
  FontWeight weight = FontWeight::Black;
  Color outlineColor = Color::Hex(0x141A33);
  float outline = 0.09f;  // in ems
  float shadow = 0.07f;   // in ems, downwards, in the outline's colour
  float lineHeight = 1.2f;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct PlacedGlyph {
  char32_t character = 0;
  Vec2 pen;                    // on the baseline
  std::optional<Color> color;  // from a tag
};

class TextLayout {
 public:
  // An axis on which the box has no extent sets no limit: the text is aligned about that line.
  void Arrange(std::string_view text, const TextStyle& style, const Rect& box = {});

  // Only those that leave ink.
  std::span<const PlacedGlyph> Glyphs() const { return glyphs_; }
  // The size after shrinking.
  float FontSize() const { return fontSize_; }
  bool IsCut() const { return isCut_; }
  // The room that the lines take; a box of this size holds them unchanged.
  Vec2 Extent() const { return extent_; }
  // Around the glyphs, without their outline.
  const Rect& Ink() const { return ink_; }
  // Where the next character would go, on the baseline.
  Vec2 EndPen() const { return endPen_; }

 private:
  struct Letter {
    char32_t character;
    float advance, kerning;  // in ems; the kerning is against the letter before
    std::optional<Color> color;
  };
  struct Line {
    std::size_t begin, end;
    bool hasEllipsis = false;
  };

  void Read(std::string_view text, const TextStyle& style);
  bool BreakLines(float width, bool wrap);
  void Shrink(const TextStyle& style, Vec2 room);
  void Cut(const TextStyle& style, Vec2 room);
  void Place(const TextStyle& style, const Rect& box);
  void Put(char32_t character, const std::optional<Color>& color);
  float WidthOf(const Line& line) const;
  std::size_t LinesThatFit(const TextStyle& style, float height) const;

  const Font* font_ = nullptr;
  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  std::vector<PlacedGlyph> glyphs_;
  float fontSize_ = 0;
  bool isCut_ = false;
  Vec2 extent_, endPen_;
  Rect ink_;
};

std::string WithoutTags(std::string_view text);

}  // namespace engine
