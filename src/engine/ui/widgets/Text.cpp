/*
 * Arranges the glyphs lazily and keeps the result until the text, the style or the node's area
 * changes. Drawing and measuring share one layout, and Invalidate drops what both have cached.
 */
#include "engine/ui/widgets/Text.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/draw/Brush.h"

namespace engine {
namespace {

// In ems, from the pen.
constexpr Rect kCaret{{0.06f, -0.16f}, {0.16f, 0.88f}};
constexpr double kCaretPeriod = 1;

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  Invalidate();
}

const TextLayout& Text::Arranged() const {
  const Rect area = AreaOf(node());
  // An empty arrangedIn_ equals no area, so resetting it forces a new arrangement.
  if (arrangedIn_ != area) layout_.Arrange(text_, style_, area);
  arrangedIn_ = area;
  return layout_;
}

float Text::PreferredSize(Axis axis) const {
  // The height of wrapped text depends on the node's present width, so it is measured afresh and
  // not cached.
  if (axis == kVertical && style_.wrap) return ExtentWithin(AreaOf(node()).Size().x).y;
  if (!freeExtent_) freeExtent_ = ExtentWithin(0);
  return (*freeExtent_)[axis];
}

void Text::Draw(Brush& brush) const {
  const TextLayout& layout = Arranged();
  brush.Glyphs(layout, style_);
  // The caret shows for the first 0.6 of each period.
  if (showsCaret && std::fmod(TheRuntime().clock().Time(TimeBase::Unscaled) / kCaretPeriod, 1) < 0.6) {
    const auto at = [&](Vec2 ems) { return layout.EndPen() + ems * layout.FontSize(); };
    brush.Picture({}, {at(kCaret.min), at(kCaret.max)}, style_.color);
  }
}

void Text::Invalidate() {
  arrangedIn_.reset();
  freeExtent_.reset();
  if (UiRect* own = node().Find<UiRect>()) own->InvalidateLayout();
}

Vec2 Text::ExtentWithin(float width) const {
  // Measuring overwrites the shared layout, so the next Arranged must redo it.
  arrangedIn_.reset();
  layout_.Arrange(text_, style_, {{}, {width, 0}});
  return layout_.Extent();
}

}  // namespace engine
