#include "match/flow/ConfigManager.h"

#include <limits>

#include "data/arenas/DataArenaMM.h"
#include "data/progress/HandOver.h"
#include "data/progress/IDataMainManager.h"

namespace game {

using enum DataMainPeremen;

namespace {

// Up to these levels a player is a beginner: no streak is counted, and the opponent stays slow.
constexpr int kLastLevelWithoutStreak = 5;
constexpr int kLastLevelWithSlowOpponent = 20;
// The opponent's income climbs quickly up to this factor, and slowly from there.
constexpr float kEasyIncome = 0.8f;

}  // namespace

void ConfigManager::SetGEME_END(bool isWin) {
  IDataMainManager& progress = *dataMainManager;
  if (progress.Get<bool>(GAME_isPlayEnd) && progress.Get<bool>(GAME_isPlayStart) &&
      progress.Get<int>(GAME_numberArena) > 0) {
    // Saved together with the result's own changes below: a reward flag on the disk without the level
    // it raised would have the menu book the win of a match that, at the next start, never happened.
    progress.SetDataMain(GAME_isHaveReward_win, isWin, false);
    progress.SetDataMain(GAME_isHaveReward_loss, !isWin, false);
  } else {
    ResetHandOver(progress);
  }
  isWin ? SetWin() : SetLoss();
}

void ConfigManager::SetWin() {
  const int level = dataMainManager->Get<int>(nLevel);
  dataMainManager->SetDataMain(isTutorialNeed, false, false);
  StrengthenOpponent(level);
  if (level > kLastLevelWithoutStreak) dataMainManager->PlusDataMain(USER_countWinPodrjt, 1, false);
  dataMainManager->PlusDataMain(nLevel, 1, false);
  dataMainManager->Save();
  CountArenaWin();
}

void ConfigManager::SetLoss() {
  WeakenOpponent(dataMainManager->Get<int>(nLevel));
  dataMainManager->SetDataMain(USER_countWinPodrjt, 0, false);
  dataMainManager->Save();
}

void ConfigManager::StrengthenOpponent(int level) {
  IDataMainManager& progress = *dataMainManager;
  const float income = progress.Get<float>(Difficult_kofIncomeGold_enemy);
  progress.SetDataMain(Difficult_kofIncomeGold_enemy,
                       income < kEasyIncome ? std::min(income + 0.1f, kEasyIncome) : income + 0.05f, false);
  const float damage = progress.Get<float>(Difficult_kofDamage_enemyUnit_hit_myUnit);
  progress.PlusDataMain(Difficult_kofDamage_enemyUnit_hit_myUnit, damage <= 1 ? 0.1f : 0.05f, false);
  if (level > kLastLevelWithSlowOpponent) progress.MinusDataMain(Difficult_maxSecondWaitEnemy, 0.35f, false);
}

void ConfigManager::WeakenOpponent(int level) {
  IDataMainManager& progress = *dataMainManager;
  progress.MinusDataMain(Difficult_kofIncomeGold_enemy, 0.2f, false);
  const float damage = progress.Get<float>(Difficult_kofDamage_enemyUnit_hit_myUnit);
  progress.MinusDataMain(Difficult_kofDamage_enemyUnit_hit_myUnit, damage <= 1 ? 0.1f : 0.2f, false);
  if (level > kLastLevelWithSlowOpponent) progress.PlusDataMain(Difficult_maxSecondWaitEnemy, 2.f, false);
}

void ConfigManager::CountArenaWin() {
  ArenaSave* arena = dataArenaMM->Get_ArenaSave(dataMainManager->Get<int>(GAME_numberArena));
  if (!arena) return;
  if (arena->countWin < std::numeric_limits<int>::max()) ++arena->countWin;
  dataArenaMM->Save_ArenaSave();
}

}  // namespace game
