// What a person sees of the running game, as plain values: all that a playtest decides from.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/ui/UiQueries.h"

namespace playtest {

using engine::Vec2;

struct SeenButton {
  std::string name;
  Vec2 at;
  bool isEnabled = true;
};

struct SeenCard {
  std::string card;
  Vec2 at;
};

struct SeenCell {
  bool isMy = false, isOpen = false;
  std::string card;
  int level = 0, units = 0;
  bool isLit = false;
  Vec2 at;
};

using ProgressValue = std::variant<bool, std::int64_t, double, std::string>;

struct Look {
  int scene = -1;
  double time = 0;
  int errors = 0;
  std::vector<std::string> windows;
  std::vector<engine::VisibleText> texts;
  std::vector<SeenButton> buttons;
  std::vector<SeenCard> cards;
  std::vector<SeenCell> cells;
  std::optional<Vec2> yard;
  std::map<std::string, ProgressValue> progress;
};

Look TakeLook(engine::Runtime& runtime);

// Buttons and text fields, by the names of their nodes.
std::vector<SeenButton> ReachableButtons();
// Those of the offer row.
std::vector<SeenCard> ReachableCards();

// Where something in the world is on the screen.
Vec2 PixelOf(const engine::Node& node);

// A whole-pixel point, as near the middle of the node's rectangle as can be, at which a touch lands on
// it or on something below it that leaves taps to it.
std::optional<Vec2> ReachablePoint(const engine::Node& node);

}  // namespace playtest
