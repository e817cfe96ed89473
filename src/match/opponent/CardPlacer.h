// Where the opponent puts a card: units beside what boosts them, boosters beside units, the rest out of
// the way. Every rule overlooks a good place now and then, as a person would, and says whether it has
// played the card. A placer is made for one try.
#pragma once

#include "match/board/CellOne.h"

namespace game {

class CardPlacer {
 public:
  // The rules shuffle `openCells` in place.
  CardPlacer(CellList& openCells, const CardTable& card) : listOpenCell(openCells), cardTableVIBOR(card) {}

  // By the rule that suits the card. Some cards the opponent never plays.
  bool Place(float UnitsHP_enemy);
  bool PlaceAnywhere();

  // The closed cell that is most worth opening, or null.
  static CellOne* BestToOpen(CellList cells);
  // A base does not go into the middle, where it would take the best place for a booster.
  static void PlaceBase(CellList cells, TypeCard base);

 private:
  // Levels up a cell that holds the same card.
  bool BuildSameSame(float procentRandom);
  bool BuildRandom();
  bool BuildUnit();
  bool BuildHorse(float UnitsHP_enemy);
  bool BuildTower();
  bool BuildBooster();
  // The cell that is in nobody's way.
  bool MaxNiKomuNeMeshet();

  bool PlaceBeside(CellList CellOne::*neighbours, bool CardTable::*isWanted, float overlookChance);
  CellList AcceptingCells() const;
  bool PlayOn(CellOne* cell) const;

  CellList& listOpenCell;
  const CardTable& cardTableVIBOR;
};

}  // namespace game
