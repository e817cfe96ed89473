/*
 * Builds the widgets by adding nodes and components. Group makes the named rectangle and runs the
 * Spot on it once, and the other widgets add an image, text, layout or control to what it returns.
 * Larger widgets are put together from smaller ones, so a change to Group, Label or Icon shows in
 * many of them. Buttons also depend on the order of their children, since FaceOf finds the face by
 * its index.
 */
#include "content/theme/Widgets.h"

#include "engine/tween/Tweens.h"

namespace game::theme {
namespace {

class Spinning : public Component {
  void OnCreate() override {
    constexpr float kSecondsATurn = 24;
    // A relative turn of 360 degrees in 24 seconds is 15 degrees a second. Linear easing keeps
    // that speed across the joins between loops, where another ease would make the rays pulse.
    tween::LocalRotate(node(), {0, 0, -360}, kSecondsATurn)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(kForever);
  }
};

class LegibleInRed : public Component {
  void OnLateFrame() override {
    auto& text = node().Get<Text>();
    TextStyle style = text.Style();
    // Checked at each late frame, so whoever recolours the text need not know of the outline. Only
    // exactly kRed counts, and any other colour brings back the default outline, not one that was
    // set by hand.
    style.outlineColor = style.color == kRed ? kWhite : TextStyle().outlineColor;
    // The style is set again only when the outline has to change.
    if (style != text.Style()) text.SetStyle(style);
  }
};

Node& Lined(Node& line, Axis direction, float spacing, Align align) {
  line.Add<LinearLayout>(direction, LineUp{.spacing = spacing, .align = align});
  return line;
}

}  // namespace

Spot Put(Align place, Vec2 size, Vec2 offset) {
  // Captured by value, because the Spot runs after this function's parameters are gone.
  return [=](UiRect& rect) { rect.Place(place, size, offset); };
}
Spot Around(Align place, Vec2 size, Vec2 offset) {
  return [=](UiRect& rect) { rect.PlaceCentered(place, size, offset); };
}
Spot Mid(Vec2 size, Vec2 offset) { return Around(Align::Center, size, offset); }
Spot Fill(Edges margins) {
  return [=](UiRect& rect) { rect.Stretch(margins); };
}
Spot Strip(Align side, float thickness, Edges margins) {
  return [=](UiRect& rect) { rect.Dock(side, thickness, margins); };
}

Node& Group(Node& parent, std::string name, const Spot& spot) {
  UiRect& rect = UiRect::Add(parent, std::move(name));
  // An empty Spot throws std::bad_function_call here, so callers must pass a real one.
  spot(rect);
  return rect.node();
}

Node& Row(Node& parent, const Spot& spot, float spacing, Align align) {
  return Lined(Group(parent, "Row", spot), kHorizontal, spacing, align);
}

Node& Column(Node& parent, const Spot& spot, float spacing, Align align) {
  return Lined(Group(parent, "Column", spot), kVertical, spacing, align);
}

ScrollView& Scroll(Node& parent, const Spot& spot) {
  Node& view = Group(parent, "Scroll", spot);
  // Starts with no height at the top edge, then takes its height from its content while its width
  // stays that of the view.
  UiRect& content = UiRect::Add(view, "Content").Dock(Align::Top, 0).FitContent(false, true);
  return view.Add<ScrollView>(view.Get<UiRect>(), content);
}

Image& Panel(Node& parent, const Spot& spot, Color fill, int radius) {
  return Group(parent, "Panel", spot).Add<Image>(PanelSkin(fill, radius));
}

Image& Well(Node& parent, const Spot& spot, int radius) {
  return Group(parent, "Well", spot).Add<Image>(WellSkin(radius));
}

Image& Plate(Node& parent, const Spot& spot, Color color, int radius) {
  // The skin is white and the colour is only a tint, so one picture for a radius serves every
  // colour.
  return Group(parent, "Plate", spot).Add<Image>(PlateSkin(radius), color);
}

Image& Icon(Node& parent, const Spot& spot, Sprite picture, Color tint) {
  Image& image = Group(parent, "Icon", spot).Add<Image>(std::move(picture), tint);
  image.keepsAspect = true;
  return image;
}

Image& Icon(Node& parent, const Spot& spot, std::string_view picture, Color tint) {
  return Icon(parent, spot, Sprite::Load(picture), tint);
}

Image& Backdrop(Node& parent, std::string_view picture) {
  Image& image = Group(parent, "Backdrop", Fill()).Add<Image>(Sprite::Load(picture));
  image.keepsAspect = image.overfills = true;
  return image;
}

Image& Sunburst(Node& parent, const Spot& spot, Color tint) {
  Image& rays = Icon(parent, spot, "effects/rays", tint);
  rays.node().Add<Spinning>();
  return rays;
}

Text& Label(Node& parent, const Spot& spot, std::string text, const TextStyle& style) {
  return Group(parent, "Label", spot).Add<Text>(std::move(text), style);
}

Text& Ribbon(Node& parent, const Spot& spot, std::string caption, std::string_view colour, float size) {
  Node& banner = Group(parent, "Ribbon", spot);
  banner.Add<Image>(Sprite::Load("effects/ribbon_" + std::string(colour)));
  // Anchors are fractions of the banner, so the caption scales with it: on a ribbon of 238 by 56
  // it gets about 171 by 37 units.
  const auto betweenTheFolds = [](UiRect& rect) {
    rect.Stretch().SetAnchors({0.14f, 0.26f}, {0.86f, 0.92f});
  };
  return Label(banner, betweenTheFolds, std::move(caption), Heading(size));
}

Text& Amount(Node& parent, const Spot& spot, std::string_view icon, std::string text, float size) {
  Node& row = Row(parent, spot, size / 5);
  Icon(row, Mid(Vec2(size * 1.35f)), icon);
  Text& label = Label(row, Mid({}), std::move(text), Heading(size));
  // The label was placed with no size; fitting it to its text lets the row centre icon and number
  // as a pair.
  label.rect().FitContent();
  return label;
}

Text& Price(Node& parent, const Spot& spot, std::string_view icon, float size) {
  Text& price = Amount(parent, spot, icon, "", size);
  price.node().Add<LegibleInRed>();
  return price;
}

Text& Counter(Node& parent, const Spot& spot, std::string_view icon, float size) {
  Node& well = Well(parent, spot).node();
  // At size 15 the icon is 30 wide and hangs 7.5 out over the left edge. It therefore ends at 22.5
  // inside the well, which is where the label's left margin begins.
  const float iconSize = size * 2;
  Icon(well, Put(Align::Left, Vec2(iconSize), {-iconSize / 4, 0}), icon);
  return Label(well, Fill({iconSize * 0.75f, 0, 6, 0}), "0", Heading(size));
}

Slider& Bar(Node& parent, const Spot& spot, Color fill, int radius) {
  Node& well = Well(parent, spot, radius).node();
  // The track lies 2 units inside the well, hence the fill's radius is 2 less as well. With the
  // default radius of 7 the fill gets 5, and the two curves run parallel.
  Node& filled = Group(Group(well, "Track", Fill(2)), "Fill", Fill());
  filled.Add<Image>(GlossSkin(fill, radius - 2));
  auto& bar = well.Add<Slider>();
  // Shows a value only; the player cannot drag it.
  bar.interactable = false;
  bar.SetParts(&filled.Get<UiRect>());
  return bar;
}

engine::Button& Button(Node& parent, std::string name, const Spot& spot, Color fill, std::string caption,
                       float size) {
  engine::Button& button = Hotspot(parent, std::move(name), spot);
  button.node().Add<Image>(ButtonSkin(fill));
  // Must stay the first child of the button, as FaceOf takes child 0. The bottom margin keeps
  // content off the lip.
  Node& face = Group(button.node(), "Face", Fill({6, 2, 6, kButtonLip + 1}));
  if (!caption.empty()) Label(face, Fill(), std::move(caption), Heading(size));
  return button;
}

engine::Button& IconButton(Node& parent, std::string name, const Spot& spot, Color fill,
                           std::string_view icon) {
  engine::Button& button = Button(parent, std::move(name), spot, fill);
  Icon(FaceOf(button), Fill({2, 4}), icon);
  return button;
}

// Meant for what Button and IconButton return. A bare Hotspot has no face, and its child 0 is
// whatever the caller added first.
Node& FaceOf(engine::Button& button) { return button.node().Child(0); }

engine::Button& Hotspot(Node& parent, std::string name, const Spot& spot) {
  return Group(parent, std::move(name), spot).Add<engine::Button>();
}

}  // namespace game::theme
