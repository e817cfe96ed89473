// What a player knows in the middle of a match, as plain values: the own half of the board, the purse
// and the laws held. Nothing in it is hidden from a person, and nothing in it is the opponent's.
#pragma once

#include <optional>
#include <vector>

#include "data/savers/CardSaver.h"

namespace playtest {

// One cell, with the figures of its info window.
struct Plot {
  const game::CardTable* card = nullptr;  // never null on a board: `not_` stands for none
  bool isOpen = false;
  int level = 1;
  float units = 0, health = 0, damage = 0, hitRate = 0;
  std::vector<game::TypeBetter> upgrades;
  std::vector<int> neighbours;

  bool Holds(game::TypeCard kind) const { return card->typeCard == kind; }
  bool IsEmpty() const { return Holds(game::TypeCard::not_); }
  bool IsFree() const { return isOpen && IsEmpty(); }
};

struct Position {
  const game::CardSaver* cards = nullptr;
  std::vector<Plot> plots;
  std::vector<game::TypeLaw> laws;
  int stage = 0;
  int gold = 0;

  bool Holds(game::TypeLaw law) const { return std::ranges::count(laws, law) > 0; }
};

// A card in the offer row or the shop, and the plots that light up for it.
struct Choice {
  const game::CardTable* card = nullptr;
  std::vector<int> plots;
};

struct Move {
  int choice = 0;
  std::optional<int> plot;  // none: the card is sold
};

}  // namespace playtest
