// Everything that a designer tunes, read from assets/tables/ and checked as a whole. It is loaded
// before any store is made, so that a faulty table stops the start without touching a save.
#pragma once

#include <functional>

#include "data/arenas/DataArenaMM.h"
#include "data/chests/DataChestMM.h"
#include "data/leagues/DataLigaMM.h"
#include "data/savers/BetterSaver.h"
#include "data/savers/BuildSaver.h"
#include "data/savers/CardSaver.h"
#include "data/savers/FractionSaver.h"
#include "data/savers/LawSaver.h"
#include "data/savers/UnitSaver.h"
#include "engine/base/Assets.h"

namespace game {

// Its message names the file, and the row and the field where there is one.
struct TableError : Error {
  using Error::Error;
};

struct Tables {
  std::vector<CardTable> cards;
  std::vector<UnitTable> units;
  std::vector<BuildTable> buildings;
  std::vector<BetterTable> upgrades;
  std::vector<FractionTable> fractions;
  std::vector<LawTable> laws;
  std::vector<ArenaTable> arenas;
  std::vector<ChestTable> chests;
  std::vector<LigaTable> leagues;
  std::vector<Sprite> avatars;
  std::string nicknames;
};

// What the names in the tables stand for. For an unknown name, each of these throws an Error or
// gives an empty result.
struct TableSources {
  // "units/<TypeUnit>", "buildings/<TypeBuild>" and "cards/face".
  std::function<Template(std::string_view)> findTemplate;
  // The picture files, and "portraits/<TypeCard>" for the cards that make a unit or a building.
  std::function<Sprite(std::string_view)> findSprite = Sprite::Load;
  std::function<std::string(std::string_view)> readFile = ReadAsset;
};

// Throws TableError.
Tables LoadTables(const TableSources& sources);

}  // namespace game
