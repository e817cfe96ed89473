/*
 * Keeps the living figures and enemies in two sets, and tells observers after a change to either.
 */
#include "kits/figures/Registries.h"

namespace Kernova {
namespace {

void TellOfADeath(const auto& living, const auto& onCount, const auto& onNoneLeft) {
  onCount.Notify(living.Count());
  // The count is read again here, so an observer that adds a new one on hearing 0 holds back the
  // second message.
  if (living.Count() == 0) onNoneLeft.Notify();
}

}  // namespace

void FigurManager::FigurDie(IFigur& figur) {
  // A second report of the same death ends here, before another Dispose.
  if (!figurS.Remove(figur)) return;
  figur.Dispose();
  TellOfADeath(figurS, OnChangeCountFigur, OnAllFigursDie);
}

void FigurManager::FigurAdd(IFigur& figur) {
  figurS.Add(figur);
  OnChangeCountFigur.Notify(figurS.Count());
}

Vec3 FigurManager::FindByFigur(const Vec3& fromPos, int LevelFigur) const {
  return figurS.NearestPlace(fromPos, [&](const IFigur& figur) { return figur.LevelFigur() == LevelFigur; });
}

void EnemyManager::EnemyDie(IEnemy& enemy) {
  if (enemyS.Remove(enemy)) TellOfADeath(enemyS, OnChangeCountEnemy, OnAllEnemysDie);
}

void EnemyManager::EnemyAdd(IEnemy& enemy) {
  enemyS.Add(enemy);
  OnChangeCountEnemy.Notify(enemyS.Count());
}

}  // namespace Kernova
