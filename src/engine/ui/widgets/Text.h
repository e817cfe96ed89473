// Shows a string inside the rectangle of its node, wrapped, shrunk or cut so that it never leaves
// it (see TextStyle). Its glyphs are arranged only when somebody looks and something has changed.
#pragma once

#include "engine/picture/TextLayout.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Graphic.h"

namespace engine {

class Text : public Graphic, public Measurable {
 public:
  explicit Text(std::string text = {}, const TextStyle& style = {}) : text_(std::move(text)), style_(style) {}

  bool showsCaret = false;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  Color GetColor() const override { return style_.color; }
  void SetColor(const Color& color) override { style_.color = color; }

  // In the node's own space.
  const TextLayout& Arranged() const;

  float PreferredSize(Axis axis) const override;
  void Draw(Brush& brush) const override;

 private:
  void Invalidate();
  Vec2 ExtentWithin(float width) const;

  std::string text_;
  TextStyle style_;
  mutable TextLayout layout_;
  mutable std::optional<Rect> arrangedIn_;
  mutable std::optional<Vec2> freeExtent_;
};

}  // namespace engine
