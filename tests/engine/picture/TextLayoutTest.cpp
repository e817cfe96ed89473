/*
 * Lays out short texts and compares the placed glyphs, the font size and the ink with what is
 * expected. Shown turns the glyphs back into a string, so that a wrap, a cut or a tag can be
 * checked as text. Spaces yield no glyph, which is why the expected strings have none.
 */
#include <gmock/gmock.h>

#include "engine/picture/TextLayout.h"
#include "engine/picture/Utf8.h"

namespace engine {
namespace {

// The glyphs as a string, with a bar where a line ends.
std::string Shown(const TextLayout& layout) {
  std::string shown;
  const PlacedGlyph* before = nullptr;
  for (const PlacedGlyph& glyph : layout.Glyphs()) {
    if (before && before->pen.y != glyph.pen.y) shown += '|';
    AppendCharacter(shown, glyph.character);
    before = &glyph;
  }
  return shown;
}

TEST(TextLayoutTest, WrapsThenShrinksThenCutsAndNeverLeavesItsBox) {
  enum Size { kFull, kShrunk, kSmallest };
  struct Case {
    const char* text;
    bool wrap;
    Vec2 box;
    const char* shown;
    Size size;
  };
  // A word too wide for its box shrinks first, as Unbreakable does; only at the smallest size is
  // it split, as WWWWWW is, or the text cut with an ellipsis.
  const Case cases[] = {
      {"Turn 10", false, {100, 30}, "Turn10", kFull},
      {"Turn 10", false, {60, 30}, "Turn10", kShrunk},
      {"Turn 10", false, {100, 15}, "Turn10", kShrunk},
      {"one\ntwo", false, {100, 60}, "one|two", kFull},
      {"Иван Грозный", true, {100, 60}, "Иван|Грозный", kFull},
      {"Unbreakable", true, {100, 60}, "Unbreakable", kShrunk},
      {"WWWWWWWWWW", false, {46, 30}, "WWW…", kSmallest},
      {"WWWWWW", true, {46, 60}, "WWWW|WW", kSmallest},
      {"WWW WWW WWW", true, {46, 25}, "WWW|WWW…", kSmallest},
      {"", true, {46, 25}, "", kFull},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    const Rect box{{}, each.box};
    TextLayout layout;
    layout.Arrange(each.text, {.size = 20, .minSize = 10, .wrap = each.wrap}, box);
    EXPECT_EQ(Shown(layout), each.shown);
    EXPECT_EQ(layout.FontSize() == 20 ? kFull : layout.FontSize() == 10 ? kSmallest : kShrunk, each.size);
    EXPECT_TRUE(box.Contains(layout.Ink().min) && box.Contains(layout.Ink().max));
  }
}

TEST(TextLayoutTest, AlignsAndKerns) {
  const Rect box{{0, 0}, {200, 100}};
  TextLayout layout;
  layout.Arrange("HH", {.size = 20}, box);
  EXPECT_LT(Distance(layout.Ink().Center(), box.Center()), 0.5f);
  layout.Arrange("HH", {.size = 20, .align = Align::TopRight}, box);
  EXPECT_LT(Distance(layout.Ink().max, box.max), 6);

  const Font& font = Font::Of(FontWeight::Black);
  layout.Arrange("AV", {.size = 100});
  // Kerning must take more than 3 units off the sum of the two advances at size 100.
  EXPECT_LT(layout.Extent().x, 100 * (font.Metrics('A').advance + font.Metrics('V').advance) - 3);
}

TEST(TextLayoutTest, ReadsOnlyWellFormedTagsAndNoneInPlainText) {
  const char* text = "a<color=#FF0000>b<color=white>c</color>d</color>e<color=#12>";
  TextLayout layout;
  layout.Arrange(text, {});
  // The last tag holds no valid colour, so it stays in the text as it was written.
  EXPECT_EQ(Shown(layout), "abcde<color=#12>");
  EXPECT_EQ(WithoutTags(text), "abcde<color=#12>");
  // Closing the inner tag brings back the outer colour, so d is red again; outside both tags a
  // glyph carries no colour.
  const std::optional<Color> colors[] = {std::nullopt, kRed, kWhite, kRed, std::nullopt};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(layout.Glyphs()[i].color, colors[i]) << i;

  layout.Arrange(text, {.plain = true});
  EXPECT_EQ(Shown(layout), text);
}

}  // namespace
}  // namespace engine
