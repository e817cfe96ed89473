/*
 * Turns taps, drags and waits into steps that notice a stuck game. Both Wait and a successful
 * Press advance the game and check for progress.
 */
#include "playtest/players/Seat.h"

#include <fmt/ranges.h>

#include "data/Scenes.h"
#include "match/flow/GameSettingMM.h"
#include "match/offer/UserAction_Card.h"
#include "playtest/Look.h"

namespace playtest {

using namespace game;

constexpr double kPatience = 300;
constexpr double kSettleSeconds = 0.6;

std::pair<int, int> Seat::SceneAndStage() {
  return {SceneIndex(), SceneIndex() == kMatchScene ? Service<GameSettingMM>().nEtap012 : 0};
}

void Seat::Wait(double seconds) {
  finger().Wait(seconds);
  // The exchange stores the new scene and stage and yields the old ones, so a change resets the
  // patience once.
  if (const auto now = SceneAndStage(); std::exchange(whereabouts_, now) != now) NoteProgress();
  if (Now() - progressTime_ < kPatience) return;
  throw Error(fmt::format("no progress for {} s in scene {}, stage {}, windows {}", kPatience,
                          whereabouts_.first, whereabouts_.second, TakeLook(runtime()).windows));
}

bool Seat::Sees(std::string_view button) {
  return std::ranges::count(ReachableButtons(), button, &SeenButton::name) > 0;
}

bool Seat::Press(std::string_view button) {
  if (!finger().TapButton(button)) return false;
  // A failed tap returns without waiting, so a loop around Press needs a wait of its own.
  Wait(kSettleSeconds);
  return true;
}

void Seat::DropCard(Vec2 card, Vec2 target) {
  // The finger stops kLift of the screen height short of the target, because the card hovers off
  // the finger.
  finger().Drag(card, target - Vec2(0, ScreenSize().y * UserAction_Card::kLift));
}

}  // namespace playtest
