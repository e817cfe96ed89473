/*
 * Arrange runs three stages that pass their results on in members. Read turns the text into
 * letters measured in ems, Shrink looks for a font size at which BreakLines yields lines that fit,
 * or else calls Cut, and Place sets the glyphs line by line. As letters are in ems and lines are
 * index ranges into them, another size needs new line breaks but no second reading.
 */
#include "engine/picture/TextLayout.h"

#include <charconv>
#include <limits>

#include "engine/picture/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kEllipsis = U'…';
constexpr float kShrinkStep = 0.96f;
// Infinity lets the width comparisons pass without a special case.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Lets a text fit a box that was sized from its own extent, whatever the rounding.
constexpr float kSlack = 0.01f;

// Takes a known name or # with six or eight hex digits, quoted or not. In the eight-digit form
// alpha comes last: #FF800080 is FF8000 with alpha 128/255, about 0.5.
std::optional<Color> ParseColor(std::string_view value) {
  constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
      {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x6BE85A},
      {"blue", 0x0000FF},  {"yellow", 0xFFEB04}, {"orange", 0xFF8000}, {"purple", 0xA020F0}};
  if (value.size() > 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  for (const auto& [name, rgb] : kNamed) {
    if (value == name) return Color::Hex(rgb);
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = value.data() + value.size();
  // Parsing stops at the first character that is no hex digit, so "#12G456" is refused. The length
  // check above already rules out overflow.
  if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

// Takes a colour tag off the front of the text, if one stands there, and applies it.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  if (text.starts_with(kClose)) {
    // A closing tag with nothing to close is swallowed too. Colours nest, and closing one brings
    // back the one around it.
    if (!colors.empty()) colors.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  if (!text.starts_with(kOpen)) return false;
  const auto end = text.find('>');
  if (end == std::string_view::npos) return false;
  const auto color = ParseColor(text.substr(kOpen.size(), end - kOpen.size()));
  // The text is still untouched here, so a tag with an unknown colour is shown as typed.
  if (!color) return false;
  colors.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextStyle& style, const Rect& box) {
  const auto limit = [](float extent) { return extent > 0 ? extent + kSlack : kUnlimited; };
  // The order matters: Read needs the font, Shrink the letters, and Place the lines and the final
  // size.
  font_ = &Font::Of(style.weight);
  Read(text, style);
  Shrink(style, {limit(box.Size().x), limit(box.Size().y)});
  Place(style, box);
}

void TextLayout::Read(std::string_view text, const TextStyle& style) {
  letters_.clear();
  std::vector<Color> colors;
  const GlyphMetrics* before = nullptr;
  while (!text.empty()) {
    if (!style.plain && TakeTag(text, colors)) continue;
    char32_t character = TakeCharacter(text);
    // Tabs and other control characters become spaces; only the line feed keeps its meaning.
    if (character < U' ' && character != U'\n') character = U' ';
    const GlyphMetrics& glyph = font_->Metrics(character);
    letters_.push_back({character, glyph.advance, before ? font_->Kerning(*before, glyph) : 0,
                        colors.empty() ? std::nullopt : std::optional(colors.back())});
    before = &glyph;
  }
}

// False when a line is too wide or a word had to be split.
bool TextLayout::BreakLines(float width, bool wrap) {
  lines_.clear();
  bool isClean = true;
  std::size_t begin = 0, wordStart = 0;
  float pen = 0;
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    const Letter& letter = letters_[i];
    if (letter.character == U'\n') {
      lines_.push_back({begin, i});
      begin = wordStart = i + 1;
      pen = 0;
      continue;
    }
    pen += (letter.advance + (i > begin ? letter.kerning : 0)) * fontSize_;
    if (letter.character == U' ') wordStart = i + 1;
    // A space never forces a break, so blanks may stick out at a line's end.
    if (letter.character == U' ' || pen <= width) continue;

    isClean &= wrap && wordStart > begin;
    // A letter wider than the whole line stays on it; breaking before it would make an empty line
    // and never advance.
    if (!wrap || i == begin) continue;
    Line line{begin, wordStart > begin ? wordStart : i};
    // The next line's start is fixed before the trimming, so the trimmed spaces belong to neither
    // line.
    begin = wordStart = line.end;
    while (line.end > line.begin && letters_[line.end - 1].character == U' ') --line.end;
    lines_.push_back(line);
    // The loop's increment brings i back to begin, and the letters carried over are measured
    // again.
    i = begin - 1;
    pen = 0;
  }
  // Even an empty text has one line, which Cut and Place rely on.
  lines_.push_back({begin, letters_.size()});
  return isClean;
}

void TextLayout::Shrink(const TextStyle& style, Vec2 room) {
  // The hundredth keeps the floor above zero when minSize is 0, and the outer minimum keeps a text
  // already below minSize from growing: size 8 with minSize 11 stays 8.
  const float smallest = std::min(std::max(style.minSize, style.size / 100), style.size);
  isCut_ = false;
  // From 16 to 11 it tries 16, 15.36, 14.75 and so on to 11.08, then exactly 11.
  for (fontSize_ = style.size;; fontSize_ = std::max(fontSize_ * kShrinkStep, smallest)) {
    // BreakLines must run first, since LinesThatFit may read its line count.
    if (BreakLines(room.x, style.wrap) && lines_.size() <= LinesThatFit(style, room.y)) return;
    if (fontSize_ <= smallest) return Cut(style, room);
  }
}

void TextLayout::Cut(const TextStyle& style, Vec2 room) {
  // One line stays even in a box too low for it.
  const std::size_t kept = std::max<std::size_t>(LinesThatFit(style, room.y), 1);
  if (lines_.size() > kept) {
    lines_.resize(kept);
    lines_.back().hasEllipsis = true;
  }
  for (Line& line : lines_) {
    line.hasEllipsis |= WidthOf(line) > room.x;
    if (!line.hasEllipsis) continue;
    isCut_ = true;
    // WidthOf now counts the ellipsis, so letters go until both fit. Trailing spaces go too, so
    // that the ellipsis follows a letter.
    while (line.end > line.begin && (WidthOf(line) > room.x || letters_[line.end - 1].character == U' ')) {
      --line.end;
    }
  }
}

void TextLayout::Place(const TextStyle& style, const Rect& box) {
  const Vec2 align = Fraction(style.align);
  const Vec2 origin = PointIn(box, align);
  const float pitch = style.lineHeight * fontSize_;
  extent_ = {0, pitch * static_cast<float>(lines_.size())};
  // Capitals stand in the middle of their line, which is what looks centred on a button.
  float baseline = origin.y + extent_.y * (1 - align.y) - (pitch + font_->CapHeight() * fontSize_) / 2;

  glyphs_.clear();
  ink_ = {origin, origin};
  for (const Line& line : lines_) {
    const float width = WidthOf(line);
    extent_.x = std::max(extent_.x, width);
    // Each line is aligned by its own width. After the last line the pen stays at its end, for
    // EndPen.
    endPen_ = {origin.x - width * align.x, baseline};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      // The first letter's kerning is left out just as in WidthOf; otherwise the aligned width
      // would be wrong.
      if (i > line.begin) endPen_.x += letters_[i].kerning * fontSize_;
      Put(letters_[i].character, letters_[i].color);
    }
    if (line.hasEllipsis) Put(kEllipsis, std::nullopt);
    baseline -= pitch;
  }
}

void TextLayout::Put(char32_t character, const std::optional<Color>& color) {
  const GlyphMetrics& glyph = font_->Metrics(character);
  if (glyph.ink.Size().x > 0) {
    const Rect ink{endPen_ + glyph.ink.min * fontSize_, endPen_ + glyph.ink.max * fontSize_};
    // The first glyph replaces the placeholder at the origin, which would otherwise widen the ink.
    if (glyphs_.empty()) ink_ = ink;
    ink_.Encapsulate(ink.min);
    ink_.Encapsulate(ink.max);
    glyphs_.push_back({character, endPen_, color});
  }
  endPen_.x += glyph.advance * fontSize_;
}

float TextLayout::WidthOf(const Line& line) const {
  float ems = line.hasEllipsis ? font_->Metrics(kEllipsis).advance : 0;
  for (std::size_t i = line.begin; i < line.end; ++i) {
    ems += letters_[i].advance + (i > line.begin ? letters_[i].kerning : 0);
  }
  return ems * fontSize_;
}

// The gap above the first line and below the last may stick out, since it holds no ink.
std::size_t TextLayout::LinesThatFit(const TextStyle& style, float height) const {
  if (height == kUnlimited) return lines_.size();
  if (height < fontSize_) return 0;
  return 1 + TruncateToInt((height - fontSize_) / (style.lineHeight * fontSize_));
}

std::string WithoutTags(std::string_view text) {
  std::string bare;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (!TakeTag(text, colors)) AppendCharacter(bare, TakeCharacter(text));
  }
  return bare;
}

}  // namespace engine
