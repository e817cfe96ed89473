// The vocabulary that screens are written in. Each word adds a child to a UI node, puts it at a Spot
// and returns the part that a caller will want to wire.
//
//   Node& panel = Panel(canvas, Mid({320, 200})).node();
//   Label(panel, Strip(Align::Top, 40), "Shop", Heading(24));
//   shop.buy = Button(panel, "buy", Put(Align::Bottom, {160, 52}, {0, 16}), kGreen, "Buy");
#pragma once

#include <functional>

#include "content/theme/Palette.h"
#include "content/theme/Skins.h"
#include "engine/ui/Ui.h"

namespace game::theme {

// Where a widget goes in its parent. Sizes are canvas units, and offsets point right and up.
using Spot = std::function<void(UiRect&)>;
// That corner, side or middle of the widget on the same place of the parent.
Spot Put(Align place, Vec2 size, Vec2 offset = {});
// The widget's middle on that place, so that it scales and turns about its middle.
Spot Around(Align place, Vec2 size, Vec2 offset = {});
// In the middle; also the spot of an item in a row or column.
Spot Mid(Vec2 size, Vec2 offset = {});
Spot Fill(Edges margins = {});
Spot Strip(Align side, float thickness, Edges margins = {});

// A rectangle that shows nothing.
Node& Group(Node& parent, std::string name, const Spot& spot);
Node& Row(Node& parent, const Spot& spot, float spacing = 4, Align align = Align::Center);
Node& Column(Node& parent, const Spot& spot, float spacing = 4, Align align = Align::Top);
// A clipped view that scrolls up and down. Its content is as tall as the layout that is added to it.
ScrollView& Scroll(Node& parent, const Spot& spot);

Image& Panel(Node& parent, const Spot& spot, Color fill = kSlate, int radius = 14);
Image& Well(Node& parent, const Spot& spot, int radius = 10);
Image& Plate(Node& parent, const Spot& spot, Color color, int radius = 8);

// Keeps its aspect. A name such as "icons/gold" is a picture file.
Image& Icon(Node& parent, const Spot& spot, Sprite picture = {}, Color tint = kWhite);
Image& Icon(Node& parent, const Spot& spot, std::string_view picture, Color tint = kWhite);
// Covers the whole of its parent, cut to fit.
Image& Backdrop(Node& parent, std::string_view picture);
// Rays that turn slowly, for behind a prize.
Image& Sunburst(Node& parent, const Spot& spot, Color tint = kGold);

Text& Label(Node& parent, const Spot& spot, std::string text = {}, const TextStyle& style = Heading(16));
// A caption on a banner: "blue", "red" or "gold". The spot is best 17 wide to 4 high.
Text& Ribbon(Node& parent, const Spot& spot, std::string caption, std::string_view colour = "blue",
             float size = 24);
// An icon and a number side by side, as wide as they need.
Text& Amount(Node& parent, const Spot& spot, std::string_view icon, std::string text = {}, float size = 16);
// An amount that the rules turn red while it cannot be paid. Its outline then turns light, to stay legible.
Text& Price(Node& parent, const Spot& spot, std::string_view icon, float size = 16);
// A number in a well, with its icon over the left end.
Text& Counter(Node& parent, const Spot& spot, std::string_view icon, float size = 15);
// Its value is 0 to 1 until it is given a range.
Slider& Bar(Node& parent, const Spot& spot, Color fill = kGreen, int radius = 7);

// `name` is the node's, by which tools know the button.
engine::Button& Button(Node& parent, std::string name, const Spot& spot, Color fill, std::string caption = {},
                       float size = 18);
engine::Button& IconButton(Node& parent, std::string name, const Spot& spot, Color fill,
                           std::string_view icon);
// The part of a button above its lip, where its content goes.
Node& FaceOf(engine::Button& button);
// A button that looks like whatever is put into it.
engine::Button& Hotspot(Node& parent, std::string name, const Spot& spot);

}  // namespace game::theme
