// What the screens of the menu scene share, and the functions that add them to it. `windows` is the node
// of the scene's WindManager.
#pragma once

#include "content/run/SceneServices.h"
#include "menu/arenas/ArenaRules.h"
#include "menu/common/DoubleTapGuard.h"

namespace game {

class M_ActMM;
class M_but_PVP;
struct LeagueDisplay;

inline constexpr float kTopBarHeight = 72;
inline constexpr float kTabBarHeight = 68;

// Behind a screen that is all about one prize. It catches every touch.
void PrizeStage(Node& canvas);

// The room of a tab between the two bars.
Node& TabPage(Node& canvas);

// A window over the tabs. Neither its opening nor its closing lets a double tap through.
template <class Wind = WindStd>
theme::WindowParts<Wind> Popup(Node& windows, TypeWind type) {
  const auto parts = theme::Window<Wind>(windows, type);
  parts.canvas.template Add<GuardedLayer>();
  return parts;
}

// The title of the modal that `body` is the inside of.
Text& TitleOf(Node& body);
// A small heading over a part of a window.
Text& Caption(Node& parent, const theme::Spot& spot, std::string text);
Image& Glow(Node& parent, const theme::Spot& spot, Color color);
// Light and turning rays behind a prize.
void Halo(Node& parent, const theme::Spot& spot, Color color = theme::kBlue);
// For each arena look, a glow in its colour.
ArenaLooks LookGlows(Node& parent, const theme::Spot& spot);
// For each arena look, the emblem of its fraction.
ArenaLooks LookEmblems(Node& parent, const theme::Spot& spot);
// An avatar in its frame.
Image& AvatarFrame(Node& parent, const theme::Spot& spot, Color frame = theme::kSlateLight);
// A button with a caption over an icon and an amount.
struct PriceButtonParts {
  Button& button;
  Text& price;
};
PriceButtonParts PriceButton(Node& parent, std::string name, const theme::Spot& spot, Color fill,
                             std::string caption, std::string_view icon);
// The node rises and sinks for ever.
void Floats(Node& node);

M_but_PVP& PlayButton(Node& parent, const theme::Spot& spot);
void LeagueBar(LeagueDisplay& display, Node& place);
Template ArenaPage();

// Returns the layer of the two bars.
SceneState& AddBars(Node& scene, UIFlyManager& flies);
void AddBattleTab(Node& windows, M_ActMM& director);
void AddEntryWindows(Node& windows);
void AddChestRow(Node& row, Node& page);
void AddChestWindows(Node& windows);
void AddCardScreens(Node& windows);
void AddRankScreens(Node& windows);
void AddProfileWindows(Node& windows);

}  // namespace game
