/*
 * Finds a cell for one card and plays it there. Place picks a rule by the card's kind; the rules
 * go through the accepting cells, taking either the first that fits or the one BestOf scores
 * highest, and PlayOn plays the card. Steps are chained with ||, so the first that succeeds ends
 * the search and the card is played once at most.
 */
#include "match/opponent/CardPlacer.h"

#include "framework/utilities/ListExtensions.h"

namespace game {

namespace {

// Horses are of no use to an army of less health than this.
constexpr float kSmallestArmyToMount = 5;

// The cell whose neighbours are worth most, at random among equals; null where there is none.
CellOne* BestOf(CellList cells, auto worthOf) {
  for (const Ref<CellOne>& cell : cells) {
    // bufInt is scratch space on the cell itself, so it is reset before the sum.
    cell->bufInt = 0;
    for (const Ref<CellOne>& neighbour : cell->friendS) cell->bufInt += worthOf(*cell, *neighbour);
    // Worth is in tenths, and equal sums must tie in whatever order they were added.
    cell->bufInt = std::round(cell->bufInt * 10) / 10;
  }
  // max_element returns the first of equal maxima, so shuffling beforehand is what makes a tie
  // random.
  ListExtensions::Randomizer(cells);
  const auto best =
      std::ranges::max_element(cells, {}, [](const Ref<CellOne>& cell) { return cell->bufInt; });
  return best == cells.end() ? nullptr : best->Get();
}

bool WantsCompany(const CellOne& cell) {
  return cell.Get_cardTableActiv().isUnit || cell.Get_cardTableActiv().BOT_isBoostFriend;
}

bool IsOpen(const Ref<CellOne>& cell) { return cell->isOpen; }

}  // namespace

bool CardPlacer::Place(float UnitsHP_enemy) {
  switch (cardTableVIBOR.typeCard) {
    using enum TypeCard;
    case Human_Base_Castle:
    case Human_Better_WildCard:
    case Human_Better_SteelCoat:
    case Elf_Base_Treant:
    case Elf_Better_PoisonVial:
    case Elf_Better_Procreate:
    case Orc_Base_Pagoda:
    case Orc_Tower_Mangler:
    case Orc_Better_Carnage:
    case Orc_Better_Vampirism:
    case Greed_Base_Palace:
    case Greed_Better_MidasTouch:
    case Greed_Better_OverInvest: return BuildRandom();
    case Human_Unit_Soldier:
    case Human_Unit_Knight:
    case Human_Unit_Archer:
    case Elf_Unit_Elf:
    case Orc_Unit_Bomber:
    case Orc_Unit_Imp:
    case Greed_Unit_Thief:
    case Greed_Unit_Mercenary: return BuildUnit();
    case Elf_Unit_Horse: return BuildHorse(UnitsHP_enemy);
    case Human_Build_Tower:
    case Elf_Tower_Orchard:
    case Greed_Tower_Dispenser: return BuildTower();
    case Human_Build_Barrack:
    case Human_Build_Blacksmith:
    case Elf_Build_Forest:
    case Orc_Build_Cemetery:
    case Greed_Build_Beacon: return BuildBooster();
    case Elf_Build_Mycelium:
    case Orc_Tower_DemonsAltar:
    case Greed_Build_Vault: return MaxNiKomuNeMeshet();
    // False sends EnemyMM::ProcessGame_Card on to draw another card.
    case not_:
    case Elf_Better_Clone:
    case Orc_Better_Sacrifice:
    case Greed_Better_Mortage: return false;
    default: throw OutOfRangeError("typeCard");
  }
}

bool CardPlacer::BuildSameSame(float procentRandom) {
  ListExtensions::Randomizer(listOpenCell);
  for (const Ref<CellOne>& cell : AcceptingCells()) {
    // Tables are compared by address, so a match is the very same table object. With a chance of
    // 7, two matching cells are both overlooked in about 0.5 cases out of 100.
    if (&cell->Get_cardTableActiv() == &cardTableVIBOR && !Rand::Bool(procentRandom))
      return PlayOn(cell.Get());
  }
  return false;
}

bool CardPlacer::BuildRandom() { return BuildSameSame(7) || PlaceAnywhere(); }

bool CardPlacer::BuildUnit() {
  // BuildRandom tries BuildSameSame again, so a matching cell overlooked in the first step gets a
  // second roll before the card lands anywhere.
  return BuildSameSame(7) || PlaceBeside(&CellOne::friendS, &CardTable::BOT_isBoostFriend, 7.5f) ||
         PlaceBeside(&CellOne::friendDiagonaliS, &CardTable::isUnit, 25) || BuildRandom();
}

bool CardPlacer::BuildHorse(float UnitsHP_enemy) {
  // Refusing here lets the caller draw a different card instead.
  if (UnitsHP_enemy < kSmallestArmyToMount) return false;
  return BuildSameSame(8) || PlayOn(BestOf(AcceptingCells(), [](const CellOne&, const CellOne& neighbour) {
           const CardTable& card = neighbour.Get_cardTableActiv();
           // One unit outweighs several empty neighbours: 1 against 0.3 for three of them.
           if (card.isUnit) return 1.f;
           return neighbour.isOpen && card.typeCard == TypeCard::not_ ? 0.1f : 0.f;
         }));
}

bool CardPlacer::BuildTower() {
  return BuildSameSame(7.5f) || PlaceBeside(&CellOne::friendS, &CardTable::BOT_isBoostFriendTower, 7.5f) ||
         MaxNiKomuNeMeshet();
}

bool CardPlacer::BuildBooster() {
  return BuildSameSame(3) ||
         PlayOn(BestOf(AcceptingCells(), [](const CellOne& cell, const CellOne& neighbour) {
           const CardTable& card = neighbour.Get_cardTableActiv();
           return card.isUnit || (card.isTower && cell.Get_cardTableActiv().BOT_isBoostFriendTower) ? 1.f
                                                                                                    : 0.f;
         }));
}

bool CardPlacer::MaxNiKomuNeMeshet() {
  return PlayOn(BestOf(AcceptingCells(), [](const CellOne&, const CellOne& neighbour) {
    // A unit or unit booster next door costs more than free surroundings can make up. One such
    // neighbour and three closed ones give -1 + 0.6 = -0.4, while four open neighbours without
    // such cards give 0.4.
    if (WantsCompany(neighbour)) return -1.f;
    return neighbour.isOpen ? 0.1f : 0.2f;
  }));
}

bool CardPlacer::PlaceAnywhere() {
  const CellList cells = AcceptingCells();
  // The emptiness check comes first, so nothing is drawn from an empty list.
  return !cells.empty() && PlayOn(Rand::List(cells).Get());
}

bool CardPlacer::PlaceBeside(CellList CellOne::*neighbours, bool CardTable::*isWanted, float overlookChance) {
  // The first fit wins, so the order of the cells matters. Callers run BuildSameSame beforehand,
  // and its shuffle of listOpenCell keeps this from favouring the same cells.
  for (const Ref<CellOne>& cell : AcceptingCells()) {
    for (const Ref<CellOne>& neighbour : (*cell).*neighbours) {
      if (neighbour->Get_cardTableActiv().*isWanted && !Rand::Bool(overlookChance)) return PlayOn(cell.Get());
    }
  }
  return false;
}

CellList CardPlacer::AcceptingCells() const {
  // Filtering a copy leaves listOpenCell whole for the next rule and the next try.
  CellList cells = listOpenCell;
  std::erase_if(cells,
                [this](const Ref<CellOne>& cell) { return !cell->isCanUseCard(cardTableVIBOR.typeCard); });
  return cells;
}

bool CardPlacer::PlayOn(CellOne* cell) const {
  // A null cell means that no place was found, which lets rules pass on the result of BestOf
  // unchecked.
  if (cell) cell->UseCard(cardTableVIBOR.typeCard);
  return cell != nullptr;
}

CellOne* CardPlacer::BestToOpen(CellList cells) {
  std::erase_if(cells, IsOpen);
  return BestOf(std::move(cells), [](const CellOne&, const CellOne& neighbour) {
    // A closed cell beside one unit and one empty open cell scores 1.1 and beats one beside four
    // empty open cells, at 0.4.
    if (WantsCompany(neighbour)) return 1.f;
    return neighbour.isOpen ? 0.1f : 0.f;
  });
}

void CardPlacer::PlaceBase(CellList cells, TypeCard base) {
  std::erase_if(cells, [base](const Ref<CellOne>& cell) {
    // Four open neighbours mark a cell as the middle. If no cell is left after this, no base is
    // placed.
    return !cell->isCanUseCard(base) || std::ranges::count_if(cell->friendS, IsOpen) == 4;
  });
  if (!cells.empty()) Rand::List(cells)->UseCard(base);
}

}  // namespace game
