/*
 * Draws skins as SVG and turns them into sprites with stretch borders. A skin function starts a
 * Skin with its border, lays coats from the outermost inwards and ends with Named, which wraps the
 * collected shapes. A later coat covers the middle of the one before and leaves a rim of it in
 * view, so the order of the calls matters.
 */
#include "content/theme/Skins.h"

#include <fmt/format.h>

namespace game::theme {
namespace {

// The part of a skin that stretches.
constexpr float kMiddle = 16;

// Packed holds red in the lowest byte, so kInk comes out as #10152B. Alpha is left out here; Coat
// passes it on as opacity.
std::string Hex(Color color) {
  const std::uint32_t bytes = color.Packed();
  return fmt::format("#{:02X}{:02X}{:02X}", bytes & 255, bytes >> 8 & 255, bytes >> 16 & 255);
}

Color Lighter(Color color, float amount) { return Lerp(color, kWhite, amount); }
Color Darker(Color color, float amount) { return Lerp(color, kInk, amount); }

// Rounded rectangles, painted one over the other.
class Skin {
 public:
  // Room for both borders and the middle: a plate of radius 8 has borders of 9 and measures 9 + 16
  // + 9 = 34 units a side.
  explicit Skin(Edges border) : border_(border), size_(border.Total() + kMiddle) {}

  Skin& Coat(Edges inset, float radius, Color color) { return Coat(inset, radius, color, color); }

  Skin& Coat(Edges inset, float radius, Color top, Color bottom) {
    const Vec2 size = size_ - inset.Total();
    const int id = coats_++;
    shapes_ += fmt::format(
        R"(<linearGradient id="g{}" gradientUnits="userSpaceOnUse" x1="0" y1="{}" x2="0" y2="{}">)"
        R"(<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
        id, inset.top, inset.top + size.y, Hex(top), Hex(bottom));
    // A small radius less its inset can fall below zero, as 2 - 3 would in PanelSkin, and then
    // gives square corners. The top colour's alpha holds for the whole coat.
    shapes_ += fmt::format(
        R"svg(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="url(#g{})" opacity="{}"/>)svg",
        inset.left, inset.top, size.x, size.y, std::max(radius, 0.f), id, top.a);
    return *this;
  }

  Sprite Named(std::string name) const {
    const std::string svg = fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
                                        size_.x, size_.y, shapes_);
    return Sprite::FromSvg("skins/" + std::move(name), svg, border_);
  }

 private:
  Edges border_;
  Vec2 size_;
  std::string shapes_;
  int coats_ = 0;
};

}  // namespace

Sprite PlateSkin(int radius) {
  const auto r = static_cast<float>(radius);
  return Skin(r + 1).Coat(0, r, kWhite).Named(fmt::format("plate{}", radius));
}

Sprite PanelSkin(Color fill, int radius) {
  const auto r = static_cast<float>(radius);
  return Skin(r + 2)
      .Coat(0, r, kInk)
      .Coat({1.5f, 1.5f, 1.5f, 2.5f}, r - 1.5f, Lighter(fill, 0.3f), Lighter(fill, 0.08f))
      .Coat({3, 3, 3, 4}, r - 3, Lighter(fill, 0.05f), Darker(fill, 0.15f))
      .Named(fmt::format("panel{}{}", Hex(fill), radius));
}

Sprite WellSkin(int radius) {
  const auto r = static_cast<float>(radius);
  return Skin(r + 1)
      .Coat(0, r, kInk.Shaded(0.7f), kSlateLight)
      .Coat({1, 1, 1, 1}, r - 1, kInk, Darker(kNavy, 0.3f))
      .Named(fmt::format("well{}", radius));
}

Sprite GlossSkin(Color fill, int radius) {
  const auto r = static_cast<float>(radius);
  return Skin(r + 1)
      .Coat(0, r, Lighter(fill, 0.55f), Darker(fill, 0.3f))
      .Coat({0.5f, 1.5f, 0.5f, 1.5f}, r - 1, Lighter(fill, 0.2f), Darker(fill, 0.08f))
      .Named(fmt::format("gloss{}{}", Hex(fill), radius));
}

Sprite ButtonSkin(Color fill) {
  constexpr float kRadius = 12;
  const Color lip = Color(fill.r * 0.78f, fill.g * 0.6f, fill.b * 0.66f);
  // The bottom border is 12 + 5 = 17 against 13 elsewhere, so that stretching leaves the lip its
  // height. The face ends 6.5 above the bottom and the lip coat 1.5, which bares 5 units of lip.
  return Skin({kRadius + 1, kRadius + 1, kRadius + 1, kRadius + kButtonLip})
      .Coat(0, kRadius, kInk)
      .Coat(1.5f, kRadius - 1.5f, lip)
      .Coat({1.5f, 1.5f, 1.5f, 1.5f + kButtonLip}, kRadius - 1.5f, Lighter(fill, 0.6f), fill)
      .Coat({2.5f, 3.5f, 2.5f, 2 + kButtonLip}, kRadius - 3, Lighter(fill, 0.22f), Lerp(fill, lip, 0.15f))
      .Named("button" + Hex(fill));
}

}  // namespace game::theme
