/*
 * Puts a number on a position and predicts the position after a card or a law, so that choices can
 * be compared by what they lead to. Worth plays the buildings' work forward in Foreseen, sums
 * groups and towers into an Army with Muster, and adds the army's strength to the value of gold
 * and free cells. After applies one change to its own copy, so the caller's position stays as it
 * was. The two depend on each other: a clone or a gift of procreation tries the plots it may go to
 * and keeps the result with the highest Worth.
 */
#include "playtest/players/Appraisal.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "match/flow/Stages.h"

namespace playtest {

using namespace game;
using enum TypeCard;

namespace {

// What the texts promise.
constexpr float kBoostPerJob = 1.02f, kOverinvestment = 1.15f, kSharpBlades = 1.3f;
constexpr int kOverinvestmentPrice = 30, kMortgagePerLevel = 30, kLoan = 99, kGoldPerMercenary = 15;
constexpr int kProcreated = 9, kManglerGain = 2, kSporesPerLevel = 2, kGiftsOfALaw = 3;
constexpr float kCarnageShare = 0.1f, kMidasGoldPerHit = 0.04f, kDispenserGainPerGold = 0.005f;

// What experience says.
constexpr float kFarthestSight = 8;  // turns
constexpr float kTurnsPerBattle = 5;
constexpr float kFightLength = 8;    // in the time of a hit rate
constexpr float kRangedEdge = 1.5f;  // archers all shoot at once, while swordsmen queue
constexpr float kTowerEdge = 1.8f;   // and a tower never falls
constexpr float kBlastVictims = 2.5f, kTypicalHit = 3, kRootHold = 1.3f;
constexpr float kBoughtCard = 11, kPocketMoney = 20;
constexpr float kLastFreeCell = 7, kNextFreeCell = 0.6f, kElbowRoom = 0.3f;

float TurnsLeft(const Position& position) { return static_cast<float>(kStages.size() - position.stage); }
float ShareLeft(const Position& position) { return TurnsLeft(position) / kStages.size(); }
// Half of what remains, but 8 turns at most: 10 turns left give 5, and 20 give 8.
float TurnsInSight(const Position& position) { return std::min(kFarthestSight, TurnsLeft(position) / 2); }
float Twins(const Position& position) { return position.Holds(TypeLaw::Alf_Populate) ? 2 : 1; }

template <class T>
float AtLevel(const std::vector<T>& gains, int level) {
  // Levels count from 1, so gains {10, 4} add 4 at level 2 and nothing from level 3 on.
  return level <= std::ssize(gains) ? gains[level - 1] : 0;
}

// The running total where AtLevel gives one step: gains {10, 4, 3} make 14 at level 2.
template <class T>
float UpToLevel(const std::vector<T>& gains, int level) {
  return std::accumulate(gains.begin(), gains.begin() + std::min<int>(level, gains.size()), 0.f);
}

bool IsRanged(const Plot& plot) { return plot.Holds(Human_Unit_Archer) || plot.Holds(Elf_Unit_Elf); }

// The pointers lead into position.plots, so they hold as long as that vector is not resized or
// replaced.
std::vector<Plot*> Beside(Position& position, const Plot& plot, bool withTowers = false) {
  std::vector<Plot*> found;
  for (const int index : plot.neighbours) {
    Plot& other = position.plots[index];
    if (other.card->isUnit || (withTowers && other.card->isTower)) found.push_back(&other);
  }
  return found;
}

// Adds the gain of the new level to the present figures, so earlier boosts stay. The head count is
// for units alone, because Elf_Tower_Orchard uses stat_countUnit for its shots.
void GainLevel(const Position& position, Plot& plot) {
  if (plot.IsEmpty() || plot.level >= kCellLevels) return;
  const int level = ++plot.level;
  if (plot.card->isUnit) plot.units += AtLevel(plot.card->stat_countUnit, level) * Twins(position);
  plot.health += AtLevel(plot.card->stat_hp, level);
  plot.damage += AtLevel(plot.card->stat_damage, level);
  plot.hitRate += AtLevel(plot.card->stat_HitsSecond, level);
}

// Clears figures and upgrades, opens the plot and lets GainLevel raise it from 0 to 1. The
// neighbours are carried over, or the plot would lose its place on the board.
void Settle(const Position& position, Plot& plot, TypeCard card) {
  plot = {&position.cards->Get_CardTable(card), true, 0, 0, 0, 0, 0, {}, std::move(plot.neighbours)};
  GainLevel(position, plot);
}

// Boosts compound: 16 jobs of a blacksmith multiply the damage beside it by 1.02 to the 16th,
// about 1.37. Recruits are shared out: 12 jobs of a barrack beside three groups bring 4 units to
// each, or 8 under Alf_Populate.
void DoJobs(Position& position, Plot& building, float jobs) {
  const auto boost = [&](float Plot::*figure, bool withTowers) {
    for (Plot* plot : Beside(position, building, withTowers)) plot->*figure *= std::pow(kBoostPerJob, jobs);
  };
  const std::vector<Plot*> groups = Beside(position, building);
  if (building.Holds(Human_Build_Blacksmith)) boost(&Plot::damage, true);
  if (building.Holds(Elf_Build_Forest)) boost(&Plot::health, false);
  if (building.Holds(Greed_Build_Beacon)) boost(&Plot::hitRate, true);
  for (Plot* group : groups) {
    const float share = jobs / groups.size();
    if (building.Holds(Human_Build_Barrack)) group->units += share * Twins(position);
    if (!building.Holds(Orc_Tower_Mangler)) continue;
    // Mercenaries may drop below zero here, since Foreseen then sets their number afresh from the
    // gold. Other groups lose no more units than they have.
    const float eaten = group->Holds(Greed_Unit_Mercenary) ? share : std::min(share, group->units);
    group->units -= eaten;
    building.damage += eaten * kManglerGain;
  }
  position.gold += static_cast<int>(building.card->stat_plusGold * jobs);
}

// The bonus is diluted when riders outnumber horses: 4 horses with health 50 beside 8 riders give
// 1 + 0.5 * 4 / 8 = 1.25 to all of them. Horses without a rider stay behind as a group of their
// own.
void Mount(Position& position, Plot& horses) {
  std::vector<Plot*> groups = Beside(position, horses);
  std::erase_if(groups, [](const Plot* group) { return group->Holds(Elf_Unit_Horse); });
  float riders = 0;
  for (const Plot* group : groups) riders += group->units;
  const float mounted = std::min(riders, horses.units);
  // Also keeps a total of zero riders out of the division below.
  if (mounted <= 0) return;
  const float bonus = 1 + horses.health / 100 * mounted / riders;
  for (Plot* group : groups) {
    for (float* figure : {&group->health, &group->damage, &group->hitRate}) *figure *= bonus;
  }
  horses.units -= mounted;
}

// The passes must keep their order. Jobs settle the gold, mercenaries and dispensers are reckoned
// from it, and horses come last because they need the final number of riders.
Position Foreseen(Position position) {
  const int goldNow = position.gold;
  // The law counts as one more level for each building.
  const int overwork = position.Holds(TypeLaw::All_Overwork);
  for (Plot& plot : position.plots) {
    if (plot.card->typeBuild != TypeBuild::not_)
      DoJobs(position, plot, static_cast<float>(plot.level + overwork) * TurnsInSight(position));
  }
  // With 90 gold a mercenary group has 1 + 45 / 15 = 4 units, and 100 gold earned by the jobs
  // makes a dispenser hit 1.5 times as fast.
  for (Plot& plot : position.plots) {
    // Much of the gold will have been spent.
    if (plot.Holds(Greed_Unit_Mercenary)) plot.units = 1 + position.gold / 2.f / kGoldPerMercenary;
    if (plot.Holds(Greed_Tower_Dispenser))
      plot.hitRate *= 1 + (position.gold - goldNow) * kDispenserGainPerGold;
  }
  for (Plot& plot : position.plots) {
    if (plot.Holds(Elf_Unit_Horse)) Mount(position, plot);
  }
  return position;
}

struct Army {
  float health = 0, unitFire = 0, towerFire = 0;
  float loot = 0;  // gold a battle

  void AddGroup(const Plot& group) {
    const auto has = [&](TypeBetter upgrade) { return std::ranges::count(group.upgrades, upgrade) > 0; };
    float fire = group.damage * group.hitRate * (IsRanged(group) ? kRangedEdge : 1);
    // A bomber's blast counts once a fight, so it is spread over kFightLength and the hit rate is
    // left out: damage 8 gives 8 * 2.5 / 8 = 2.5.
    if (group.Holds(Orc_Unit_Bomber)) {
      fire = group.damage * kBlastVictims / kFightLength;
    } else if (has(TypeBetter::Orc_Better_Carnage)) {
      fire += group.health * kCarnageShare * kBlastVictims / kFightLength;
    }
    unitFire += group.units * fire;
    health += group.units * (group.health + (has(TypeBetter::Human_SteelCoat) ? kTypicalHit : 0));
    if (has(TypeBetter::Greed_Better_MidasTouch))
      loot += group.units * group.hitRate * kFightLength * kMidasGoldPerHit;
  }

  // Summoned units have no plot of their own, so their figures come straight from the table,
  // without boosts or upgrades.
  void AddSummoned(const CardTable& kind, int level, float count) {
    health += count * UpToLevel(kind.stat_hp, level);
    unitFire += count * UpToLevel(kind.stat_damage, level) * UpToLevel(kind.stat_HitsSecond, level);
  }
};

float ShotsAtOnce(const Position& position, const Plot& tower) {
  if (tower.Holds(Elf_Tower_Orchard)) return UpToLevel(tower.card->stat_countUnit, tower.level) * kRootHold;
  if (tower.Holds(Orc_Tower_Mangler)) return kBlastVictims;
  if (!tower.Holds(Elf_Build_Mycelium)) return 1;
  // At level 3 with 5 turns in sight this is 6 * (1 + 5 / 5) = 12.
  return static_cast<float>(kSporesPerLevel * tower.level) * (1 + TurnsInSight(position) / kTurnsPerBattle);
}

Army Muster(Position& position) {
  Army army;
  // The altar is tested before isTower, so its demons count as units and All_Bunker, which doubles
  // tower fire, leaves them alone.
  for (const Plot& plot : position.plots) {
    if (plot.card->isUnit) {
      army.AddGroup(plot);
    } else if (plot.Holds(Orc_Tower_DemonsAltar)) {
      army.AddSummoned(*plot.card, plot.level, static_cast<float>(plot.level));
    } else if (plot.Holds(Orc_Build_Cemetery)) {
      // The risen come late, and one by one.
      for (const Plot* group : Beside(position, plot))
        army.AddSummoned(position.cards->Get_CardTable(Orc_Unit_Imp), plot.level, group->units / 2);
    } else if (plot.card->isTower) {
      army.towerFire += plot.damage * plot.hitRate * ShotsAtOnce(position, plot) * kTowerEdge;
    }
  }
  return army;
}

// For laws whose good lies in offers and fights that cannot be foreseen.
float PromiseOf(const Position& position, TypeLaw law) {
  switch (law) {
    case TypeLaw::Alf_Populate: return 0.3f * ShareLeft(position);
    case TypeLaw::All_Gambling:
    case TypeLaw::All_Outsourcing: return 0.08f * ShareLeft(position);
    case TypeLaw::All_Leatherworks: return 0.03f;
    default: return 0;
  }
}

// An army wins by the product of how long it lasts and how hard it hits.
float Strength(const Position& position, const Army& army) {
  const auto factor = [&](TypeLaw law, float held) { return position.Holds(law) ? held : 1; };
  const float fire = army.unitFire + army.towerFire * factor(TypeLaw::All_Bunker, 2);
  // The root keeps the scale linear: twice the health and twice the fire give twice the strength,
  // not four times. Health 100 with fire 4 makes 20, and an army that lacks either makes 0.
  float strength = std::sqrt(army.health * factor(TypeLaw::All_Feast, 2) * fire *
                             factor(TypeLaw::All_SharpBlades, kSharpBlades));
  for (const TypeLaw law : position.laws) strength *= 1 + PromiseOf(position, law);
  return strength;
}

// Each purchase costs more than the last, so the cards that gold buys grow as its root.
float WorthOfGold(const Position& position, float gold) {
  // The search begins past the current stage, so stage must be a valid index into kStages. With a
  // shop ahead, 0 gold is worth 22, 25 gold 33 and 60 gold 44.
  const bool isShopAhead =
      std::find(kStages.begin() + position.stage + 1, kStages.end(), TypeEtap::Shop) != kStages.end();
  return isShopAhead ? kBoughtCard * std::sqrt((gold + kPocketMoney) / 5) : 0;
}

float WorthOfRoom(const Position& position) {
  float worth = 0, nextCell = kLastFreeCell;
  for (const Plot& plot : position.plots) {
    if (!plot.IsFree()) continue;
    // The first free cell adds 7, the second 4.2 and the third 2.52, before neighbours and the
    // share of turns left are counted.
    worth += std::exchange(nextCell, nextCell * kNextFreeCell);
    for (const int index : plot.neighbours) {
      const CardTable& card = *position.plots[index].card;
      if (card.isUnit || card.BOT_isBoostFriend) worth += kElbowRoom;
      if (position.plots[index].IsFree()) worth += kElbowRoom / 4;
    }
  }
  return worth * ShareLeft(position);
}

// A tie goes to the lower index, and without a fitting plot the position comes back unchanged.
Position AfterAtBest(const Position& position, const CardTable& card, const auto& isFit) {
  std::optional<Position> best;
  for (int index = 0; index < std::ssize(position.plots); ++index) {
    if (!isFit(position.plots[index])) continue;
    Position next = After(position, card, index);
    if (!best || Worth(next) > Worth(*best)) best = std::move(next);
  }
  return best.value_or(position);
}

// Cards are compared by address, so plot.card has to point into the shared card table. A base can
// be copied onto its own kind but not onto a free plot.
Position AfterCopy(const Position& position, const CardTable& card) {
  return AfterAtBest(position, card, [&](const Plot& plot) {
    return plot.card == &card ? plot.level < kCellLevels : plot.IsFree() && !card.isBase;
  });
}

}  // namespace

float Worth(const Position& position) {
  Position foreseen = Foreseen(position);
  const Army army = Muster(foreseen);
  // Loot of 3.2 a battle with 15 turns left adds 3.2 * 15 / 5 = 9.6 gold.
  const float gold = foreseen.gold + army.loot * TurnsLeft(position) / kTurnsPerBattle;
  return Strength(foreseen, army) + WorthOfGold(foreseen, gold) + WorthOfRoom(position);
}

Position After(Position position, const CardTable& card, int index) {
  Plot& plot = position.plots[index];
  switch (card.typeCard) {
    case Additional_Expand: plot.isOpen = true; break;
    case Human_Better_WildCard: GainLevel(position, plot); break;
    case Elf_Better_Clone: return AfterCopy(position, *plot.card);
    case Elf_Better_Procreate: plot.units += kProcreated * Twins(position); break;
    case Orc_Better_Sacrifice:
      Settle(position, plot, not_);
      // Settle has kept the neighbours, so they can still be read after the plot is cleared.
      for (const int neighbour : plot.neighbours) GainLevel(position, position.plots[neighbour]);
      break;
    case Greed_Better_OverInvest:
      position.gold = std::max(0, position.gold - kOverinvestmentPrice);
      for (float* figure : {&plot.health, &plot.damage, &plot.hitRate}) *figure *= kOverinvestment;
      break;
    case Greed_Better_Mortage:
      // Must come before Settle, which resets the level: level 3 pays 90 gold.
      position.gold += kMortgagePerLevel * plot.level;
      Settle(position, plot, not_);
      break;
    default:
      if (card.typeBetter != TypeBetter::not_) {
        plot.upgrades.push_back(card.typeBetter);
      } else {
        // An occupied plot gains a level whatever it holds, so the caller must choose one that
        // takes this card.
        plot.IsEmpty() ? Settle(position, plot, card.typeCard) : GainLevel(position, plot);
      }
  }
  return position;
}

Position After(Position position, TypeLaw law) {
  // The law goes in first, so that its gifts are already judged under it.
  position.laws.push_back(law);
  if (law == TypeLaw::All_Loan) position.gold += kLoan;
  // The closed plot is looked up anew in each pass, since the pass before may have opened one. For
  // laws without such gifts the loop changes nothing.
  for (int gift = 0; gift < kGiftsOfALaw; ++gift) {
    const auto closed = std::ranges::find(position.plots, false, &Plot::isOpen);
    if (law == TypeLaw::Alf_Fertility) {
      position = AfterAtBest(position, position.cards->Get_CardTable(Elf_Better_Procreate),
                             [](const Plot& plot) { return plot.card->isUnit; });
    } else if (closed != position.plots.end()) {
      if (law == TypeLaw::All_Exploration) closed->isOpen = true;
      if (law == TypeLaw::Alf_Wilderness) Settle(position, *closed, Elf_Build_Forest);
    }
  }
  return position;
}

}  // namespace playtest
