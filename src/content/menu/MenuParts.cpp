/*
 * Builds the composite pieces that several menu screens share, from backdrops and glows to framed
 * avatars and price buttons. The functions add their nodes under the parent they are given and
 * mostly return the part that a caller may want to change later. Nothing is remembered here
 * between calls, so whoever needs a part again must keep the reference.
 */
#include "content/menu/MenuParts.h"

namespace game {

using namespace theme;

namespace {

class Floating : public Component {
  void OnStart() override {
    // The move is relative, so the node's place at the start is one end of the path and 7 further
    // the other. There and back takes 4.4 seconds.
    tween::LocalMoveY(node(), 7, 2.2f).SetRelative().SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  }
};

ArenaLooks EachLook(const std::function<Image&(TypeFraction)>& make) {
  ArenaLooks looks;
  // Index i belongs to kPlayableFractions[i], and callers rely on that order. The list of
  // fractions must not be shorter than ArenaLooks.
  for (std::size_t i = 0; i < looks.size(); ++i) looks[i] = make(kPlayableFractions[i]).node();
  return looks;
}

}  // namespace

void PrizeStage(Node& canvas) {
  // Without rays of its own: each stage turns its rays about what it shows.
  Image& sky = Backdrop(canvas, "backdrops/prize");
  sky.color = Color::Hex(0xE0B0FF);
  sky.rect().CatchTouches();
}

Node& TabPage(Node& canvas) {
  return Group(SafeArea(canvas), "Page", Fill({0, kTopBarHeight, 0, kTabBarHeight}));
}

// Modal hands out only its inside, so the search goes up to the parent and down again from there.
Text& TitleOf(Node& body) { return body.Parent()->GetBelow<Text>(); }

Text& Caption(Node& parent, const Spot& spot, std::string text) {
  return Label(parent, spot, std::move(text), Heading(13, Align::Center, kMist));
}

Image& Glow(Node& parent, const Spot& spot, Color color) { return Icon(parent, spot, "effects/glow", color); }

void Halo(Node& parent, const Spot& spot, Color color) {
  Glow(parent, spot, color);
  Sunburst(parent, spot, Lerp(color, kWhite, 0.7f).WithAlpha(0.55f));
}

ArenaLooks LookGlows(Node& parent, const Spot& spot) {
  return EachLook([&](TypeFraction fraction) -> Image& {
    return Glow(parent, spot, Lerp(ColorOf(fraction), kWhite, 0.3f).WithAlpha(0.85f));
  });
}

ArenaLooks LookEmblems(Node& parent, const Spot& spot) {
  return EachLook([&](TypeFraction fraction) -> Image& {
    return Icon(parent, spot, "fractions/" + std::string(NameOf(fraction)));
  });
}

Image& AvatarFrame(Node& parent, const Spot& spot, Color frame) {
  return Icon(Panel(parent, spot, frame, 12).node(), Fill({3, 2.5f, 3, 3.5f}));
}

PriceButtonParts PriceButton(Node& parent, std::string name, const Spot& spot, Color fill,
                             std::string caption, std::string_view icon) {
  auto& button = theme::Button(parent, std::move(name), spot, fill);
  Label(FaceOf(button), Strip(Align::Top, 26, {0, 2, 0, 0}), std::move(caption), Heading(18));
  return {button, Amount(FaceOf(button), Strip(Align::Bottom, 26, {0, 0, 0, 3}), icon, "0", 17)};
}

void Floats(Node& node) { node.Add<Floating>(); }

}  // namespace game
