#include "playtest/Monkey.h"

#include <nlohmann/json.hpp>

#include <map>
#include <ostream>
#include <ranges>
#include <set>

#include "data/Scenes.h"
#include "match/board/CellMM.h"
#include "playtest/Look.h"
#include "playtest/players/Dice.h"
#include "playtest/players/MenuPlayer.h"
#include "playtest/players/Seat.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kLongestPause = 0.5f, kLongestDoubleTapGap = 0.2f;
constexpr double kLongestInMenu = 120;
constexpr int kLongestDragFrames = 30, kMostErased = 20;

constexpr const char* kTexts[] = {"Ann",
                                  " ",
                                  "<color=#ff0000>red",
                                  "</color>",
                                  "{0}{1:F1}{",
                                  "%s%n",
                                  "Ёжик",
                                  "城🏰",
                                  "\n\t\\\"",
                                  "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

class Monkey {
 public:
  std::set<std::string> windowsSeen;
  int actions = 0;

  explicit Monkey(Session& session)
      : seat_(session), dice_(session.platform().seed), lastOutOfMenu_(seat_.Now()) {}

  void Play(double seconds) {
    // An action that stands twice is taken twice as often.
    constexpr void (Monkey::*kActions[])() = {
        &Monkey::Tap,  &Monkey::Tap,      &Monkey::Tap,      &Monkey::DoubleTap, &Monkey::TapTwoThings,
        &Monkey::Drag, &Monkey::PlayCard, &Monkey::PlayCard, &Monkey::Hold,      &Monkey::Type};
    for (const double end = seat_.Now() + seconds; seat_.Now() < end; ++actions) {
      look_ = TakeLook(seat_.runtime());
      windowsSeen.insert(look_.windows.begin(), look_.windows.end());
      if (look_.scene != game::kMenuScene) lastOutOfMenu_ = seat_.Now();
      // The menu has no goal: it is alive while it offers something to tap.
      if (look_.scene == game::kMenuScene && !look_.buttons.empty()) seat_.NoteProgress();
      if (SeeToTheMenu()) continue;
      (this->*dice_.OneOf(kActions))();
      seat_.Wait(dice_.Float(0, kLongestPause));
    }
  }

 private:
  // Touches at random miss both ends of the menu. They may find a match, which lasts minutes, before they
  // find a tab; and they find a match only now and then, for the arenas that they turn to are mostly locked.
  // So while no window lies over the tabs, the monkey first looks at each tab, and after a while in the menu
  // it goes to a match as a player does.
  bool SeeToTheMenu() {
    const auto isTab = [](const SeenButton& button) { return button.name.starts_with("tab_"); };
    for (const SeenButton& tab : look_.buttons | std::views::filter(isTab)) {
      if (!tabsSeen_.insert(tab.name).second) continue;
      seat_.Press(tab.name);
      return true;
    }
    if (seat_.Now() - lastOutOfMenu_ < kLongestInMenu || std::ranges::none_of(look_.buttons, isTab))
      return false;
    EnterMatch(seat_);
    return true;
  }

  Vec2 Anywhere() { return Vec2{dice_.Float(), dice_.Float()} * ScreenSize(); }
  Vec2 AtOneOf(const auto& things) { return things.empty() ? Anywhere() : dice_.OneOf(things).at; }

  // Buttons that differ only in a number, such as the avatars of a window, are aimed at as often together as
  // any other button alone: thirty avatars and one way out would hold the monkey for minutes.
  Vec2 AtAButton() {
    std::map<std::string_view, std::vector<Vec2>> kinds;
    for (const SeenButton& button : look_.buttons) {
      const std::string_view name = button.name;
      kinds[name.substr(0, name.find_last_not_of("0123456789") + 1)].push_back(button.at);
    }
    if (kinds.empty()) return Anywhere();
    return dice_.OneOf(std::next(kinds.begin(), dice_.IndexIn(kinds))->second);
  }

  Vec2 Somewhere() {
    switch (dice_.Int(0, 5)) {
      case 0: return Anywhere();
      case 1: return AtOneOf(look_.cards);
      case 2: return AtOneOf(look_.cells);
      default: return AtAButton();
    }
  }

  void Tap() { seat_.finger().Tap(Somewhere()); }

  void DoubleTap() {
    const Vec2 at = Somewhere();
    seat_.finger().Tap(at);
    seat_.Wait(dice_.Float(0, kLongestDoubleTapGap));
    seat_.finger().Tap(at);
  }

  // The second was chosen before the first changed the screen.
  void TapTwoThings() {
    Tap();
    Tap();
  }

  void Drag() {
    const Vec2 from = Somewhere(), to = Somewhere();
    seat_.finger().Drag(from, to, dice_.Int(1, kLongestDragFrames));
  }

  // The finger stays down, through whatever happens next.
  void Hold() {
    seat_.finger().Down(Somewhere());
    seat_.Wait(dice_.Float(0, 4 * kLongestPause));
    seat_.finger().Move(Somewhere());
    seat_.finger().Up();
  }

  void PlayCard() {
    if (look_.cards.empty()) return Tap();
    std::erase_if(look_.cells, [](const SeenCell& cell) { return !cell.isMy; });
    // The yard shows only while a card is held, but it is always there to sell one: on a full board no card
    // goes anywhere else.
    look_.cells.push_back({.at = PixelOf(*seat_.Service<game::CellMM>().GOB_DemolitionYard)});
    const Vec2 card = AtOneOf(look_.cards);
    seat_.DropCard(card, AtOneOf(look_.cells));
  }

  void Type() {
    if (dice_.Int(0, 2) == 0) seat_.finger().Erase(dice_.Int(1, kMostErased));
    seat_.finger().Type(dice_.OneOf(kTexts));
  }

  Seat seat_;
  Dice dice_;
  Look look_;
  std::set<std::string> tabsSeen_;
  double lastOutOfMenu_;
};

}  // namespace

void RunMonkey(Session& session, double seconds, std::ostream& report) {
  Monkey monkey(session);
  monkey.Play(seconds);
  const nlohmann::ordered_json line{{"actions", monkey.actions},
                                    {"windows", monkey.windowsSeen},
                                    {"errors", session.runtime().ErrorCount()}};
  report << line.dump() << std::endl;
}

}  // namespace playtest
