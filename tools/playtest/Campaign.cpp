/*
 * Plays matches one after another from the menu and writes a line of JSON for each, with the
 * match's record and what it cost in time and memory. One Seat serves the whole run:
 * ReachNextMatch brings it to a match, and MatchPlayer plays that match with the policy's choices.
 * SkipToHardest is a separate preparation that changes progress and arenas in the stores, for a
 * campaign that then starts from them.
 */
#include "playtest/Campaign.h"

#include <nlohmann/json.hpp>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <fstream>

#include "data/arenas/DataArenaMM.h"
#include "playtest/players/MatchPlayer.h"
#include "playtest/players/MenuPlayer.h"

namespace playtest {

using namespace game;

namespace {

using Json = nlohmann::ordered_json;
using WallClock = std::chrono::steady_clock;

// From here on a match may draw any fraction beside its main one.
constexpr int kFirstLateArena = 5;
constexpr int kVeteransLevel = 30, kVeteransStreak = 10;

double Rounded(double value) { return std::round(value * 1000) / 1000; }

// The second number of statm counts resident pages: 25,600 pages of 4,096 bytes give 100. Where
// /proc is absent this throws, which ends the campaign.
double ResidentMegabytes() {
  long mappedPages = 0, residentPages = 0;
  if (!(std::ifstream("/proc/self/statm") >> mappedPages >> residentPages))
    throw FileError("cannot read the size of the process");
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The object keeps the order of insertion, here the map's order of cards. Starting from object()
// makes an empty map {} and not null.
Json ToJson(const std::map<TypeCard, int>& counts) {
  Json object = Json::object();
  for (const auto& [card, count] : counts) object[std::string(NameOf(card))] = count;
  return object;
}

Json ToJson(const MatchRecord& match) {
  Json fights = Json::array(), laws = Json::array();
  for (const double seconds : match.fightSeconds) fights.push_back(Rounded(seconds));
  for (const TypeLaw law : match.laws) laws.push_back(NameOf(law));
  // The longest fight is 0 for a match without fights, since the maximum of an empty range is
  // undefined.
  return {{"arena", match.arena},
          {"won", match.isWon},
          {"battles", fights.size()},
          {"longest_fight_s", fights.empty() ? 0 : Rounded(std::ranges::max(match.fightSeconds))},
          {"most_units", match.mostUnits},
          {"fraction", NameOf(match.mainFraction)},
          {"fights_s", fights},
          {"laws", laws},
          {"offered", ToJson(match.offered)},
          {"played", ToJson(match.played)}};
}

}  // namespace

void PlayCampaign(Session& session, Policy& policy, CampaignLength length, std::ostream& report) {
  Seat seat(session);
  for (int match = 0; match < length.matches; ++match) {
    const auto wallStart = WallClock::now();
    const std::clock_t processorStart = std::clock();
    const double gameStart = seat.Now();
    // The first match counts from 0, so errors raised before the campaign began appear in its
    // line.
    const int errorsBefore = match == 0 ? 0 : session.runtime().ErrorCount();

    // The clocks are already running, so the way through the menu counts towards the match's
    // times.
    ReachNextMatch(seat);
    const MatchRecord record = MatchPlayer(seat, policy).Play();

    Json line = ToJson(record);
    line["game_s"] = Rounded(seat.Now() - gameStart);
    line["wall_s"] = Rounded(std::chrono::duration<double>(WallClock::now() - wallStart).count());
    line["cpu_s"] = Rounded(static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC);
    line["rss_mb"] = Rounded(ResidentMegabytes());
#ifdef __GLIBC__
    line["heap_mb"] = Rounded(static_cast<double>(mallinfo2().uordblks) / (1 << 20));
#endif
    line["errors"] = session.runtime().ErrorCount() - errorsBefore;
    // The flush gets each finished match out even if a later one throws.
    report << line.dump() << std::endl;
    // Checked after the report, so the match that reaches the last arena is still written.
    if (record.arena >= length.lastArena) return;
  }
}

void SkipToHardest(Runtime& runtime, TypeFraction mainFraction, int winsThere) {
  using enum DataMainPeremen;
  auto& progress = *runtime.tree().Root().Resolve<IDataMainManager>();
  const auto& keys = DataMain::dictionary();
  // The two factors go to their maximum but the opponent's wait to its minimum, as a shorter wait
  // makes it stronger.
  for (const DataMainPeremen key : {Difficult_kofIncomeGold_enemy, Difficult_kofDamage_enemyUnit_hit_myUnit})
    progress.SetDataMain(key, keys.at(key).maxValue, false);
  progress.SetDataMain(Difficult_maxSecondWaitEnemy, keys.at(Difficult_maxSecondWaitEnemy).minValue, false);
  progress.SetDataMain(nLevel, kVeteransLevel, false);
  progress.SetDataMain(USER_countWinPodrjt, kVeteransStreak, false);
  progress.SetDataMain(isTutorialNeed, false, true);

  auto& arenas = *runtime.tree().Root().Resolve<DataArenaMM>();
  // Arenas before the chosen one become open and complete; the first late arena with the wanted
  // fraction stays incomplete and gets the wins. If that is arena 7 in an ascending list, 5 and 6
  // are completed and 8 is not touched.
  for (ArenaSave& arena : arenas.Get_list_ArenaSave()) {
    arena.isOpen = true;
    arena.isComplete = arena.numberArena < kFirstLateArena ||
                       arenas.Get_ArenaTable(arena.numberArena).mainTypeFraction != mainFraction;
    if (arena.isComplete) continue;
    arena.countWin = winsThere;
    return arenas.Save_ArenaSave();
  }
  // Reached only when no arena qualified; Save_ArenaSave is not called on this path.
  throw Error(fmt::format("no late arena has the main fraction {}", mainFraction));
}

}  // namespace playtest
