#include "playtest/Monkey.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <set>

#include "data/Scenes.h"
#include "playtest/Look.h"
#include "playtest/players/Dice.h"
#include "playtest/players/Seat.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kLongestPause = 0.5f, kLongestDoubleTapGap = 0.2f;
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

  explicit Monkey(Session& session) : seat_(session), dice_(session.platform().seed) {}

  void Play(double seconds) {
    // An action that stands twice is taken twice as often.
    constexpr void (Monkey::*kActions[])() = {
        &Monkey::Tap,  &Monkey::Tap,      &Monkey::Tap,      &Monkey::DoubleTap, &Monkey::TapTwoThings,
        &Monkey::Drag, &Monkey::PlayCard, &Monkey::PlayCard, &Monkey::Hold,      &Monkey::Type};
    for (const double end = seat_.Now() + seconds; seat_.Now() < end; ++actions) {
      look_ = TakeLook(seat_.runtime());
      windowsSeen.insert(look_.windows.begin(), look_.windows.end());
      // The menu has no goal: it is alive while it offers something to tap.
      if (look_.scene == game::kMenuScene && !look_.buttons.empty()) seat_.NoteProgress();
      (this->*dice_.OneOf(kActions))();
      seat_.Wait(dice_.Float(0, kLongestPause));
    }
  }

 private:
  Vec2 Anywhere() { return Vec2{dice_.Float(), dice_.Float()} * ScreenSize(); }
  Vec2 AtOneOf(const auto& things) { return things.empty() ? Anywhere() : dice_.OneOf(things).at; }

  Vec2 Somewhere() {
    switch (dice_.Int(0, 5)) {
      case 0: return Anywhere();
      case 1: return AtOneOf(look_.cards);
      case 2: return AtOneOf(look_.cells);
      default: return AtOneOf(look_.buttons);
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
    if (look_.yard) look_.cells.push_back({.at = *look_.yard});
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
