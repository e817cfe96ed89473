/*
 * Draws one card from the pool by rules tried in order: a rare expansion, an answer to the
 * player's winning streak, then a choice by the lead in hearts. The pool must hold a card, since
 * what is drawn is dereferenced.
 */
#include "match/opponent/CardChoice.h"

#include "framework/utilities/Rand.h"
#include "match/Draws.h"

namespace game {

namespace {

using Pool = std::span<const CardTable* const>;

constexpr int kMostDraws = 20;
constexpr int kFirstStageToExpand = 9;
constexpr int kLastStageToSeekBoosters = 19;
constexpr int kStageToNeedUnits = 3;
constexpr int kStreakToAnswer = 3;
// An army of less health than this is as good as none.
constexpr float kSmallestArmy = 3;

const CardTable& Seek(Pool pool, auto isWanted) {
  return *DrawUntil(
      kMostDraws, [pool] { return Rand::List(pool); },
      [&](const CardTable* card) { return std::invoke(isWanted, *card); });
}

bool IsFighter(const CardTable& card) { return card.isUnit && card.typeCard != TypeCard::Elf_Unit_Horse; }

const CardTable& ChooseWhileAhead(Pool pool, const Standing& standing) {
  // With too small an army, stage 3 certainly looks for a fighter, and earlier stages do so half
  // the time.
  const bool lacksArmy = standing.UnitsHP_enemy < kSmallestArmy && standing.stage <= kStageToNeedUnits;
  if (lacksArmy && (standing.stage == kStageToNeedUnits || Rand::Bool(50.f))) return Seek(pool, IsFighter);
  return *Rand::List(pool);
}

const CardTable& ChooseWhileBehind(Pool pool, const Standing& standing) {
  // With the weaker army, about 50 draws in 100 seek a card for units, 42.5 a good one and 7.5
  // take whatever comes.
  if (Rand::Bool(50.f) && standing.UnitsHP_enemy < standing.UnitsHP_my)
    return Seek(pool, &CardTable::BOT_isForUnit);
  return Rand::Bool(85.f) ? Seek(pool, &CardTable::BOT_isGood) : *Rand::List(pool);
}

}  // namespace

const CardTable& ChooseCard(Pool pool, const CardTable& expand, const Standing& standing) {
  if (standing.stage >= kFirstStageToExpand && Rand::Bool(5.f)) return expand;
  if (standing.playersWinStreak >= kStreakToAnswer && standing.stage <= kLastStageToSeekBoosters &&
      Rand::Bool(20.f)) {
    return Seek(pool, &CardTable::BOT_isBoostFriend);
  }
  // Level hearts count as being ahead.
  return standing.heartsLead <= 0 ? ChooseWhileAhead(pool, standing) : ChooseWhileBehind(pool, standing);
}

}  // namespace game
