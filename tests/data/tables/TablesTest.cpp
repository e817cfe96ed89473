/*
 * Checks the loader's complaints about faulty tables and the balance of the tables that the tests
 * use. For the faults, one edit is made to the text of one file while the loader reads it, and the
 * error message has to name the place. The other tests load the tables unchanged and hold their
 * numbers to ranges and ratios, so a change to a table's values can fail here without any change
 * to the code.
 */
#include <gmock/gmock.h>

#include <regex>

#include "support/StandInTables.h"

namespace game {
namespace {

using testing::HasSubstr;

// The loader's message when the first match of `pattern` in one file is replaced.
std::string FaultOf(std::string_view file, const char* pattern, const char* replacement) {
  TableSources sources = StandInSources();
  // The capture copies the old function before the assignment replaces it; calling
  // sources.findTemplate from inside would call this lambda again without end. The name "nothing"
  // yields a default-made template, so a row can point to one that is found but has no contents
  // set.
  sources.findTemplate = [find = sources.findTemplate](std::string_view name) {
    return name == "nothing" ? Template() : find(name);
  };
  sources.readFile = [&](std::string_view name) {
    const std::string text = ReadAsset(name);
    // A part of the name is enough: "cards" picks out tables/cards.json. The other files are
    // passed on as they are.
    if (name.find(file) == name.npos) return text;
    // Only the first match changes, so the fault sits in one known row. The dot doesn't match a
    // line break, which keeps a pattern such as ".*Human_Tower.*" within a single line.
    return std::regex_replace(text, std::regex(pattern), replacement,
                              std::regex_constants::format_first_only);
  };
  try {
    LoadTables(sources);
  } catch (const TableError& error) {
    return error.what();
  }
  // No expected message contains this text, so a pattern that has stopped matching its table fails
  // the test instead of passing unnoticed.
  return "no fault";
}

TEST(Tables, AFaultIsReportedWithItsFileRowAndField) {
  // In a replacement, $1 is the text of the first group, and up to two digits are read as its
  // number. So "$1 9" needs its space, as "$19" would mean group 19, and "$013000000000" is group
  // 1 followed by 3000000000, which is above the largest int, 2147483647. Rows count from 1 in the
  // messages. A lost comma breaks the JSON of the cards, but in the nicknames it only costs one
  // entry, 674 becoming 673.
  const struct {
    const char *file, *pattern, *replacement, *message;
  } cases[] = {
      {"cards", ",", "", "tables/cards.json: [json.exception.parse_error"},
      {"cards", "\"Human_Unit_Soldier", "\"Dragon",
       "tables/cards.json, row 4, field typeCard: there is no kind \"Dragon\""},
      {"cards", "(stat_hp\": ).*]", "$1[1, 1]",
       "cards.json, row 4 (Human_Unit_Soldier), field stat_hp: needs 3 entries"},
      {"cards", "(stat_damage\": ).*]", "$1[0, 1, 1]", "field stat_damage: must start above 0"},
      {"cards", "(stat_countUnit\": ).*]", "$1[1.5, 1, 1]", "field stat_countUnit: expected a whole number"},
      {"cards", "(priority\": )\\d+", "$013000000000",
       "row 1 (not), field priority: the number is too large"},
      {"cards", "BOT_isGood", "BOT_isGod", "field BOT_isGod: there is no such field"},
      {"cards", "isOpenCard", "isOpen", "field CardSaveBegin, field isOpen: there is no such field"},
      {"cards", "(isOpenCard\": )true", "$1false", "(Additional_Expand), field CardSaveBegin"},
      {"cards", "(isTower\": )true", "$1false", "(Human_Build_Tower), field isTower: must be true"},
      {"cards", "\"Human_Castle", "\"Human_Tower", "field typeBuild: must be Human_Castle"},
      {"cards", "(PoisonVial\",\\s*\"typeFraction\": )\"Dop", "$1\"Elf", "field typeFraction: must be Dop"},
      {"units", "units/Human_Knight", "nothing", "units.json, row 2 (Human_Knight), field unitTemplate"},
      {"units", "\"Human_Knight", "\"Human_Soldier", "row 2 (Human_Soldier), field typeUnit: an earlier row"},
      {"buildings", ".*Human_Tower.*", "",
       "buildings.json, field typeBuild: there is no row for Human_Tower"},
      {"fractions", "#.", "#G", "fractions.json, row 1 (Human), field color"},
      {"laws", "laws/All_Bunker", "laws/None", "laws.json, row 1 (All_Bunker), field icon"},
      {"laws", "(isAllFraction\": )false", "$1true", "(All_Eyeglass), field isAllFraction"},
      {"laws", "\"Elf\"", "\"Orc\"", "(Alf_Fertility), field onlyTypeFraction"},
      {"laws", "\"onlyTypeFraction\": \"Elf\",", "",
       "(Alf_Fertility), field onlyTypeFraction: the elves must"},
      {"arenas", ".*Enter_Gem.*", "", "arenas.json, row 1, field Enter_Gem: is missing"},
      {"arenas", "true", "false", "row 1, field аrenaSaveBegin: the first arena must start open"},
      {"arenas", "(countCup_max\": )\\d+", "$1 1", "row 2, field plusCup_forOpenArena"},
      {"arenas", "(whenOpenArena\": )2", "$1 4", "row 5, field viewArena_whenOpenArena: the page must show"},
      {"arenas", "(whenOpenArena\": )3", "$1 0", "row 6, field viewArena_whenOpenArena: hidden pages"},
      {"arenas", "99999", "500", "row 12, field countCup_max"},
      {"arenas", "(Win_lvlChest\": )\\d", "$1 9", "row 1, field Win_lvlChest"},
      {"chests", "(countGem\": ).*]", "$1[9, 3]",
       "chests.json, row 1, field countGem: the range is reversed"},
      {"leagues", "(lvlLiga\": )2", "$1 3", "leagues.json, row 2, field lvlLiga"},
      {"leagues", "(maxCup\": )\\d+", "$1 9000", "leagues.json, row 2, field maxCup"},
      {"avatars", "\\{.*\\}", "7", "avatars.json, row 1: expected an object"},
      {"nicknames", ",", "", "nicknames: has 673 entries and needs 674"},
  };
  for (const auto& c : cases) EXPECT_THAT(FaultOf(c.file, c.pattern, c.replacement), HasSubstr(c.message));
}

TEST(Tables, CardTextsAreTwoShortLinesThatNameTheRowsOwnNumbers) {
  for (const CardTable& card : StandInTables().cards) {
    if (card.typeCard == TypeCard::not_) continue;
    const std::string& text = card.description;
    // The whole text has to match, so a third line or a line break at the end fails.
    EXPECT_THAT(text, testing::MatchesRegex("[^\n]{1,21}\n[^\n]{1,21}"));
    if (card.stat_plusGold > 0) EXPECT_THAT(text, HasSubstr(fmt::format("+{} gold", card.stat_plusGold)));
    // The space after the number stops a 3 from being found at the start of 30.
    if (!card.stat_countUnit.empty())
      EXPECT_THAT(text, HasSubstr(fmt::format("{} ", card.stat_countUnit[0])));
    if (card.typeCard == TypeCard::Elf_Unit_Horse)
      EXPECT_THAT(text, HasSubstr(fmt::format("+{:g}%", card.stat_hp[0])));
    if (card.typeCard == TypeCard::Human_Build_Tower || card.typeCard == TypeCard::Orc_Unit_Bomber) {
      EXPECT_THAT(text, HasSubstr(fmt::format("for {:g} ", card.stat_damage[0])));
    }
  }
}

// The match's fixed prices (sale, reroll, over-investment, loan) and the opponent's thresholds are
// tuned to this scale.
TEST(Tables, CardsAndChestsKeepToTheirScale) {
  const auto within = [](auto least, auto most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
  };
  const Tables tables = StandInTables();
  for (const CardTable& card : tables.cards) {
    SCOPED_TRACE(NameOf(card.typeCard));
    if (card.isBase) EXPECT_THAT(card.stat_plusGold, within(2, 4));
    if (card.isUnit || card.isTower) EXPECT_THAT(card.stat_damage[0], within(1, 6));
    // Bases and towers are done here; the checks below read hit points and group sizes, which are
    // held to a range for units only.
    if (!card.isUnit) continue;
    EXPECT_THAT(card.stat_hp[0], within(4, 25));
    // A mercenary group's size follows the gold instead.
    if (card.typeCard != TypeCard::Greed_Unit_Mercenary)
      EXPECT_THAT(card.stat_countUnit, testing::Each(within(3, 9)));
  }
  constexpr int kHour = 60;
  EXPECT_LT(tables.chests.front().countMinutForOpen, kHour);
  EXPECT_GE(tables.chests.back().countMinutForOpen, kHour);
  // With less_equal as the order, two equal neighbours count as unsorted: for 30 and 30 the test
  // "next <= previous" is true. The times therefore have to rise strictly from chest to chest.
  EXPECT_TRUE(std::ranges::is_sorted(tables.chests, std::less_equal{}, &ChestTable::countMinutForOpen));
}

TEST(Tables, TheFirstStepsOfACampaignAreShort) {
  const Tables tables = StandInTables();
  const ArenaTable& first = tables.arenas[0];
  // Division rounded up gives the number of wins that fill the arena: with 10 cups a win and a
  // maximum of 25, (25 + 9) / 10 = 3.
  EXPECT_EQ((first.countCup_max + first.countCup_win - 1) / first.countCup_win, 3);
  EXPECT_LE(tables.leagues[0].maxCup, 5 * first.countCup_win);
  for (const ArenaTable& arena : tables.arenas) {
    // Chest levels count from 1 and the list from 0, hence the - 1. The keys of five wins have to
    // pay for the chest that a win in this arena gives.
    EXPECT_LE(At(tables.chests, arena.Win_lvlChest - 1).keyForOpen, 5 * arena.Win_Key) << arena.numberArena;
  }
}

}  // namespace
}  // namespace game
