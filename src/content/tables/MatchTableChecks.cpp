/*
 * Checks the tables that a match plays by and throws at the first value that the rules could not
 * work with. Each table is first searched for duplicate, mismatched and absent kinds. Then a
 * card's role is derived from its numeric code and compared with its columns, and those columns
 * decide which stats it must bring. The laws come last, once for each playable fraction and once
 * more for the elven ones.
 */
#include <algorithm>
#include <set>

#include "content/tables/TableChecks.h"
#include "content/tables/TablePlace.h"

namespace game {
namespace {

// A card's code is its fraction's number times 100 plus its number within the fraction, so 203 is
// card 3 of fraction 2.
constexpr int kCodesPerFraction = 100;

// Only a tower's cell is given damage and a hit rate, and all of these need them.
constexpr std::array kTowers{TypeCard::Human_Build_Tower,     TypeCard::Elf_Tower_Orchard,
                             TypeCard::Elf_Build_Mycelium,    TypeCard::Orc_Tower_Mangler,
                             TypeCard::Orc_Tower_DemonsAltar, TypeCard::Greed_Tower_Dispenser};

// No rule reads these, so no match may offer them.
constexpr std::array kIdleCards{TypeCard::Elf_Better_PoisonVial, TypeCard::Orc_Better_Vampirism};
constexpr std::array kIdleLaws{TypeLaw::All_Eyeglass,  TypeLaw::All_IronFist, TypeLaw::All_PoisonThorns,
                               TypeLaw::All_Venom,     TypeLaw::All_WarHorns, TypeLaw::Alf_Nettle,
                               TypeLaw::Alf_Revitalize};

// The last offer of a match holds three laws beside the two that the player has taken.
constexpr int kFewestLaws = 5;

bool IsAmong(const auto& kinds, auto kind) { return std::ranges::find(kinds, kind) != kinds.end(); }

// Exactly one row for every kind but `not_`, which only the cards need.
template <class Row, class Kind, class Record>
void CheckKinds(std::string_view file, const std::vector<Row>& rows, std::string_view field,
                Kind Row::*kindOf, Record Row::*begin, Kind Record::*recordKindOf) {
  std::set<Kind> seen;
  for (const Row& row : rows) {
    // A duplicate throws, so the set has grown by one for each row so far and its size is this
    // row's index.
    const TablePlace place = TablePlace(file).Row(seen.size()).Named(row.*kindOf);
    place.Require(seen.insert(row.*kindOf).second, field, "an earlier row has this kind");
    place.Require(row.*begin.*recordKindOf == row.*kindOf, field, "the initial record is of another kind");
  }
  // Counts `not_` as present, so the search below does not ask these tables for it.
  if (!std::is_same_v<Kind, TypeCard>) seen.insert(Kind::not_);
  for (const Kind kind : kEnumValues<Kind>) {
    TablePlace(file).Require(seen.contains(kind), field, fmt::format("there is no row for {}", kind));
  }
}

// The building or the upgrade that shares a card's code, if there is one.
template <class Kind>
Kind KindOfCode(TypeCard card) {
  // The enums share their numbers, so a cast is enough; a number without a name in Kind means that
  // the card is no such thing.
  const auto kind = static_cast<Kind>(card);
  return NameOf(kind).empty() ? Kind::not_ : kind;
}

template <class T>
void RequireValue(const TablePlace& place, std::string_view field, T value, T needed) {
  place.Require(value == needed, field, fmt::format("must be {}", needed));
}

// The cells dispatch on a card's kind and then trust these columns.
void CheckRole(const CardTable& card, const TablePlace& place) {
  const int code = static_cast<int>(card.typeCard);
  const bool isOfDeck = code >= kCodesPerFraction;
  RequireValue(place, "typeBuild", card.typeBuild, KindOfCode<TypeBuild>(card.typeCard));
  RequireValue(place, "typeBetter", card.typeBetter, KindOfCode<TypeBetter>(card.typeCard));
  // A unit card is what remains of the deck without the buildings and upgrades. Both columns were
  // compared with the code just above, so they can be relied on here.
  RequireValue(place, "isUnit", card.isUnit,
               isOfDeck && card.typeBuild == TypeBuild::not_ && card.typeBetter == TypeBetter::not_);
  place.Require(card.isUnit == (card.typeUnit != TypeUnit::not_), "typeUnit",
                "belongs on unit cards, and on each");
  // The base is the round hundred of its fraction: 300 passes, 301 and 0 do not.
  RequireValue(place, "isBase", card.isBase, isOfDeck && code % kCodesPerFraction == 0);
  RequireValue(place, "isTower", card.isTower, IsAmong(kTowers, card.typeCard));
}

void CheckOffer(const CardTable& card, const TablePlace& place) {
  const bool isIdle = IsAmong(kIdleCards, card.typeCard);
  const bool isExtra = isIdle || card.typeCard == TypeCard::Additional_Expand;
  const auto ownFraction = static_cast<TypeFraction>(static_cast<int>(card.typeCard) / kCodesPerFraction);
  // The idle cards and the expansion are filed under Dop whatever their code says; for the others
  // the division gives the fraction, as 203 / 100 = 2.
  RequireValue(place, "typeFraction", card.typeFraction, isExtra ? TypeFraction::Dop : ownFraction);
  // The expansion goes on past this line, so it needs a title and the rest like a deck card.
  if (isIdle || card.typeCard == TypeCard::not_) return;

  place.Require(card.isCanProkachka, "isCanProkachka", "a card that can be offered must be upgradable");
  place.Require(card.CardSaveBegin.isOpenCard, "CardSaveBegin", "a card that can be offered must start open");
  place.Require(!card.title.empty(), "title", "is missing");
  place.Require(!card.description.empty(), "description", "is missing");
}

// `steps` holds what each level adds, beginning with the starting value. With three levels, a
// needed stat may be 5, 0, 2 but not 0, 5, 2. An optional stat may stay empty, but once given it
// must have the full length.
void CheckLevels(const TablePlace& place, std::string_view field, const auto& steps, bool isNeeded) {
  if (!isNeeded && steps.empty()) return;
  // Comes first because neither min nor steps[0] is defined for an empty list.
  place.Require(steps.size() == kCellLevels, field, fmt::format("needs {} entries", kCellLevels));
  place.Require(std::ranges::min(steps) >= 0, field, "a level must not take anything away");
  place.Require(!isNeeded || steps[0] > 0, field, "must start above 0");
}

// Some towers need more than damage and a hit rate: the orchard also a unit count, the altar also
// hit points. Bases and the vault must yield gold.
void CheckStats(const CardTable& card, const TablePlace& place) {
  const bool fights = card.isUnit || card.isTower;
  const bool hasRoots = card.typeCard == TypeCard::Elf_Tower_Orchard;
  const bool summons = card.typeCard == TypeCard::Orc_Tower_DemonsAltar;
  const bool earns = card.isBase || card.typeCard == TypeCard::Greed_Build_Vault;
  CheckLevels(place, "stat_countUnit", card.stat_countUnit, card.isUnit || hasRoots);
  CheckLevels(place, "stat_hp", card.stat_hp, card.isUnit || summons);
  CheckLevels(place, "stat_damage", card.stat_damage, fights);
  CheckLevels(place, "stat_HitsSecond", card.stat_HitsSecond, fights);
  CheckLevels(place, "stat_CritChance", card.stat_CritChance, false);
  place.Require(!earns || card.stat_plusGold > 0, "stat_plusGold", "must be above 0");
}

void CheckCards(const std::vector<CardTable>& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const TablePlace place = TablePlace(kCardsFile).Row(i).Named(cards[i].typeCard);
    // Goes first, as CheckStats reads the role columns that it verifies.
    CheckRole(cards[i], place);
    CheckOffer(cards[i], place);
    CheckStats(cards[i], place);
  }
}

// Runs once per fraction, so a law open to several is checked for each of them. An elven law
// marked isAllFraction therefore fails when a fraction other than Elf has its turn.
void CheckLawsOf(TypeFraction fraction, const std::vector<LawTable>& laws) {
  int allowed = 0;
  for (std::size_t i = 0; i < laws.size(); ++i) {
    const LawTable& law = laws[i];
    if (!law.IsAllowedFor(fraction)) continue;
    ++allowed;
    const TablePlace place = TablePlace(kLawsFile).Row(i).Named(law.typeLaw);
    const std::string_view field = law.isAllFraction ? "isAllFraction" : "onlyTypeFraction";
    const bool isElven = NameOf(law.typeLaw).starts_with("Alf_");
    place.Require(law.typeLaw != TypeLaw::not_ && !IsAmong(kIdleLaws, law.typeLaw), field,
                  "this law does nothing, so no fraction may take it");
    place.Require(!isElven || fraction == TypeFraction::Elf, field, "this law is the elves' alone");
  }
  // Idle laws have thrown by now, so the count holds only laws with an effect.
  TablePlace(kLawsFile).Require(allowed >= kFewestLaws, "isAllFraction",
                                fmt::format("{} needs at least {} laws", fraction, kFewestLaws));
}

// The elven laws that do something must be open to the elves, as the other fractions may not take them.
void CheckElvenLaws(const std::vector<LawTable>& laws) {
  for (std::size_t i = 0; i < laws.size(); ++i) {
    const LawTable& law = laws[i];
    // Idle elven laws are passed over, since opening them to the elves would fail in CheckLawsOf.
    if (!NameOf(law.typeLaw).starts_with("Alf_") || IsAmong(kIdleLaws, law.typeLaw)) continue;
    TablePlace(kLawsFile)
        .Row(i)
        .Named(law.typeLaw)
        .Require(law.IsAllowedFor(TypeFraction::Elf), "onlyTypeFraction",
                 "the elves must be able to take it");
  }
}

}  // namespace

void CheckMatchTables(const Tables& tables) {
  // The member pointers tell the shared check where a row keeps its kind and its initial record,
  // and where that record repeats the kind.
  CheckKinds(kCardsFile, tables.cards, "typeCard", &CardTable::typeCard, &CardTable::CardSaveBegin,
             &CardSave::typeCard);
  CheckKinds(kUnitsFile, tables.units, "typeUnit", &UnitTable::typeUnit, &UnitTable::UnitSaveBegin,
             &UnitSave::typeUnit);
  CheckKinds(kBuildingsFile, tables.buildings, "typeBuild", &BuildTable::typeBuild,
             &BuildTable::BuildSaveBegin, &BuildSave::typeBuild);
  CheckKinds(kUpgradesFile, tables.upgrades, "typeBetter", &BetterTable::typeBetter,
             &BetterTable::BetterSaveBegin, &BetterSave::typeBetter);
  CheckKinds(kFractionsFile, tables.fractions, "typeFraction", &FractionTable::typeFraction,
             &FractionTable::FractionSaveBegin, &FractionSave::typeFraction);
  CheckKinds(kLawsFile, tables.laws, "typeLaw", &LawTable::typeLaw, &LawTable::LawSaveBegin,
             &LawSave::typeLaw);
  CheckCards(tables.cards);
  for (const TypeFraction fraction : kPlayableFractions) CheckLawsOf(fraction, tables.laws);
  CheckElvenLaws(tables.laws);
}

}  // namespace game
