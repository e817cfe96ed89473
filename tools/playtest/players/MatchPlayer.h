// Plays one match by touch, from its first frame until its scene is left, and keeps a record of it.
// The decisions are its policy's.
#pragma once

#include <map>

#include "match/board/CellMM.h"
#include "playtest/players/Policy.h"
#include "playtest/players/Seat.h"

namespace playtest {

struct MatchRecord {
  int arena = 0;
  game::TypeFraction mainFraction{};
  bool isWon = false;
  std::vector<double> fightSeconds;
  int mostUnits = 0;  // of both sides together
  // How often each card was in the offer row or the shop, and how often it was put on a cell.
  std::map<game::TypeCard, int> offered, played;
  std::vector<game::TypeLaw> laws;
};

class MatchPlayer {
 public:
  MatchPlayer(Seat& seat, Policy& policy) : seat_(seat), policy_(policy) {}

  MatchRecord Play();

 private:
  void TakeTurn();
  void WatchFight();
  void AdoptLaw();
  void VisitShop();
  void PlayCard();
  bool TryReroll(const Position& position, const std::vector<Choice>& offer);

  Position SeePosition();
  Choice SeeChoice(game::TypeCard card);

  Seat& seat_;
  Policy& policy_;
  MatchRecord record_;
  // In the order of a position's plots.
  game::CellList cells_;
  int rerollStage_ = -1, rerollPrice_ = 0;
};

}  // namespace playtest
