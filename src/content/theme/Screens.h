// The larger words of the theme: layers, windows and the modal frame.
//
//   auto [law, canvas] = Window<WindLaw>(windows, TypeWind::Game_Law);
//   Node& body = Modal(canvas, "Choose a law", {343, 480}, Closing::ByRule);
#pragma once

#include "content/theme/Widgets.h"
#include "framework/windows/WindButtons.h"

namespace game::theme {

inline constexpr float kWindowFade = 0.15f;

// Makes `owner` a layer of the scene that lets those beneath it run, and returns its canvas.
Node& Layer(Node& owner, float fadeSeconds = 0);

template <class Wind>
struct WindowParts {
  Wind& wind;
  Node& canvas;
};

// `windows` is, or stands below, the node of the WindManager.
template <class Wind = WindStd>
WindowParts<Wind> Window(Node& windows, TypeWind type, float fadeSeconds = kWindowFade) {
  Node& node = windows.AddChild(std::string(NameOf(type)));
  auto& wind = node.Add<Wind>();
  wind.typeWind = type;
  return {wind, Layer(node, fadeSeconds)};
}

// A canvas that is drawn in a fixed order, wherever its layer stands on the stack, and also while that
// is hidden: for an overlay whose elements switch themselves on and off.
Node& PinnedCanvas(Node& canvas, int order);
// The screen, less the notch of a tall one.
Node& SafeArea(Node& canvas);

// Darkens what is behind it and catches every touch.
Image& Dim(Node& canvas, float strength = 0.9f);

// The node springs to its size each time its layer is shown.
void PopsIn(Node& node);

// ByHand gives the frame a button "close" that closes its window.
enum class Closing { ByHand, ByRule };

// A titled panel over a dimmed screen. Returns the room inside it, below the title; the title is the
// first Text below that room's parent.
Node& Modal(Node& canvas, std::string title, Vec2 size, Closing closing = Closing::ByHand);

}  // namespace game::theme
