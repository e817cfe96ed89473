/*
 * Builds the configuration and the stores on one node from the tables; the progress store alone
 * takes none, and the configuration takes both nicknames and avatars.
 */
#include "content/run/Stores.h"

#include "data/progress/DataMainManager.h"

namespace game {

void AddStores(Node& run, const Tables& tables) {
  run.Add<ConfigMM>(tables.nicknames, tables.avatars);
  run.Add<DataMainManager>();
  run.Add<CardSaver>(tables.cards);
  run.Add<UnitSaver>(tables.units);
  run.Add<BuildSaver>(tables.buildings);
  run.Add<BetterSaver>(tables.upgrades);
  run.Add<FractionSaver>(tables.fractions);
  run.Add<LawSaver>(tables.laws);
  run.Add<DataArenaMM>(tables.arenas);
  run.Add<DataChestMM>(tables.chests);
  run.Add<DataLigaMM>(tables.leagues);
}

}  // namespace game
