/*
 * Checks the tables behind the menu and throws at the first fault. CheckNumbered walks the chests,
 * leagues and arenas, proving that their numbers follow the row order and handing each row to its
 * own check together with the row before. The arenas are checked after the chests, because their
 * prizes name chest levels. The exact sizes come last, and the nicknames are split here only to be
 * examined and counted.
 */
#include <algorithm>

#include "content/tables/TableChecks.h"
#include "content/tables/TablePlace.h"

namespace game {
namespace {

// Exact sizes, not limits: one row more fails just like one row less.
constexpr int kArenaCount = 12;
constexpr int kChestCount = 5;
constexpr int kLeagueCount = 10;
constexpr int kAvatarCount = 30;
constexpr int kNicknameCount = 674;

// The order of the arena pages' icons and backdrops.
constexpr std::array kArenaFractions{TypeFraction::Human, TypeFraction::Orc, TypeFraction::Elf,
                                     TypeFraction::Greed};
// The carousel is built before a match's cups open anything, so it must reach this far ahead.
constexpr int kPagesAhead = 2;
// A completed arena cannot be entered, so the last one must outlast any player.
constexpr int kFewestWinsOfLastArena = 1000;

// Calls `check(row, rowBefore, place)` for rows that must be numbered from 1 without gaps.
template <class Row>
void CheckNumbered(std::string_view file, const std::vector<Row>& rows, std::string_view field,
                   int Row::*number, auto check) {
  for (int i = 0; i < std::ssize(rows); ++i) {
    const TablePlace place = TablePlace(file).Row(i);
    place.Require(rows[i].*number == i + 1, field, "rows are numbered from 1 without gaps");
    // The row before has already passed its check; it is null for the first row.
    check(rows[i], i > 0 ? &rows[i - 1] : nullptr, place);
  }
}

void RequireAtLeast(const TablePlace& place, std::string_view field, int value, int least) {
  place.Require(value >= least, field, fmt::format("must be at least {}", least));
}

void CheckArenaAmounts(const ArenaTable& arena, const TablePlace& place, int chestLevels) {
  // The least win of 1 also keeps CheckArenas from dividing by zero later.
  RequireAtLeast(place, "countCup_win", arena.countCup_win, 1);
  RequireAtLeast(place, "countCup_loss", arena.countCup_loss, 0);
  RequireAtLeast(place, "countCup_max", arena.countCup_max, 1);
  RequireAtLeast(place, "plusCup_forOpenArena", arena.plusCup_forOpenArena, 0);
  RequireAtLeast(place, "Enter_Gem", arena.Enter_Gem, 0);
  RequireAtLeast(place, "Win_Key", arena.Win_Key, 0);
  RequireAtLeast(place, "Win_Gem", arena.Win_Gem, 0);
  // Chest levels run from 1 without gaps, so their count is also the highest level; -1 is the only
  // other value that passes.
  place.Require(arena.Win_lvlChest == -1 || (arena.Win_lvlChest >= 1 && arena.Win_lvlChest <= chestLevels),
                "Win_lvlChest", "there is no chest of this level");
}

// Together these leave the player a free match to play at all times.
void CheckArenaRoad(const ArenaTable& arena, const ArenaTable* before, const TablePlace& place) {
  const ArenaSave& begin = arena.аrenaSaveBegin;
  place.Require(begin.numberArena == arena.numberArena && !begin.isComplete, "аrenaSaveBegin",
                "must be this arena's record, and not complete");
  place.Require(before || begin.isOpen, "аrenaSaveBegin", "the first arena must start open");
  // For the first arena the bound is 0, and as the amount may not be negative it must be exactly
  // 0.
  place.Require(arena.plusCup_forOpenArena <= (before ? before->countCup_max : 0), "plusCup_forOpenArena",
                "asks for more cups than completing the arena before yields");
  // Arena 5 may wait for arena 3 at the latest; for arenas 1 and 2 the bound is 0.
  place.Require(arena.viewArena_whenOpenArena <= std::max(arena.numberArena - kPagesAhead, 0),
                "viewArena_whenOpenArena", "the page must show once the arena two before it is open");
  place.Require(arena.viewArena_whenOpenArena >= (before ? before->viewArena_whenOpenArena : 0),
                "viewArena_whenOpenArena", "hidden pages must come last");
}

void CheckArenas(const Tables& tables) {
  const auto check = [&](const ArenaTable& arena, const ArenaTable* before, const TablePlace& place) {
    CheckArenaAmounts(arena, place, std::ssize(tables.chests));
    CheckArenaRoad(arena, before, place);
    // The four fractions repeat: arena 1 gives index 0 and arena 5 gives 4 % 4 = 0, both Human,
    // while arena 12 gives 3, Greed.
    const TypeFraction fraction = kArenaFractions[(arena.numberArena - 1) % kArenaFractions.size()];
    place.Require(arena.mainTypeFraction == fraction, "mainTypeFraction",
                  fmt::format("must be {}", fraction));
    // Compares addresses, which works because `check` is handed references into this very vector.
    const bool isLast = &arena == &tables.arenas.back();
    // Whole division: at 30 cups a win, a bar of 30000 gives 1000 and passes, while 29999 gives
    // 999 and fails.
    place.Require(!isLast || arena.countCup_max / arena.countCup_win >= kFewestWinsOfLastArena,
                  "countCup_max", "the last arena's cup bar must be too long to fill");
  };
  CheckNumbered(kArenasFile, tables.arenas, "numberArena", &ArenaTable::numberArena, check);
}

void CheckChest(const ChestTable& chest, const ChestTable*, const TablePlace& place) {
  RequireAtLeast(place, "countMinutForOpen", chest.countMinutForOpen, 1);
  // Testing the lower end covers the whole range, as RowReader refuses a reversed one.
  RequireAtLeast(place, "countGem", chest.countGem.x, 0);
  RequireAtLeast(place, "countCard", chest.countCard.x, 1);
  RequireAtLeast(place, "keyForOpen", chest.keyForOpen, 0);
}

void CheckLeague(const LigaTable& league, const LigaTable* before, const TablePlace& place) {
  place.Require(league.lvlLiga <= DataLigaMM::kHighestLevel, "lvlLiga", "no cup count leads this high");
  // Two equal limits in a row fail as well as falling ones, and the first must be above 0.
  place.Require(league.maxCup > (before ? before->maxCup : 0), "maxCup", "must rise from league to league");
}

void RequireCount(std::string_view file, std::size_t count, std::size_t needed) {
  if (count != needed) TablePlace(file).Fail(fmt::format("has {} entries and needs {}", count, needed));
}

void CheckNicknames(std::string_view list) {
  const std::vector<std::string> names = SplitNicknames(list);
  // Looks for empty entries before counting, since the number of the entry tells more than a wrong
  // total.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) TablePlace(kNicknamesFile).Fail(fmt::format("entry {} is empty", i + 1));
  }
  RequireCount(kNicknamesFile, names.size(), kNicknameCount);
}

}  // namespace

void CheckMenuTables(const Tables& tables) {
  CheckNumbered(kChestsFile, tables.chests, "lvlChest", &ChestTable::lvlChest, CheckChest);
  CheckNumbered(kLeaguesFile, tables.leagues, "lvlLiga", &LigaTable::lvlLiga, CheckLeague);
  CheckArenas(tables);
  RequireCount(kArenasFile, tables.arenas.size(), kArenaCount);
  RequireCount(kChestsFile, tables.chests.size(), kChestCount);
  RequireCount(kLeaguesFile, tables.leagues.size(), kLeagueCount);
  RequireCount(kAvatarsFile, tables.avatars.size(), kAvatarCount);
  CheckNicknames(tables.nicknames);
}

}  // namespace game
