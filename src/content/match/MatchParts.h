// The parts that the match scene is put together from. `windows` is the node of the scene's WindManager.
#pragma once

#include "content/theme/Widgets.h"
#include "engine/scene/Node.h"

namespace game {

class GameSettingMM;

// The camera, the land, both halves of the board, the yard and the walls of the battlefield.
void AddMatchWorld(Node& scene, GameSettingMM& settings);

// Both players, the turn scale, the tray with the gold, and the health bars of a battle. Gives the tray.
Node& AddMatchDisplay(Node& scene, Node& windows);
// While the window of this canvas is open, the tray with its gold counter slides out of view: the
// window brings its own.
void SendsTrayAway(Node& canvas, Node& tray);
// The offer row with its reroll, and the card drag.
void AddOffer(Node& scene);

void AddCardInfoWindow(Node& windows);
void AddLawWindow(Node& windows, Node& tray);
void AddShopWindow(Node& windows, Node& tray);
void AddResultWindows(Node& windows);
// The notes that the opponent is being waited for, and that damage is being shown.
void AddNoteWindows(Node& windows);

void AddRisingTexts(Node& scene);
void AddDamageLabels(Node& scene);
void AddBanners(Node& scene);

// The offer row lies in a tray of this height along the bottom of the screen.
inline constexpr float kTrayHeight = 152;

struct RerollParts {
  engine::Button& button;
  Node& priceRow;
  Text& price;
};

RerollParts RerollButton(Node& parent, const theme::Spot& spot);
void GoldCounter(Node& parent, const theme::Spot& spot);

}  // namespace game
