/*
 * Keeps the arena records in step with the design rows and answers what an arena costs to enter.
 * InstallBindings indexes the rows by number, then OnCreate either loads the records or starts
 * them afresh, depending on the save version. Changes made to a record in place reach the files
 * and the observers through Save_ArenaSave.
 */
#include "data/arenas/DataArenaMM.h"

#include <algorithm>

#include "data/files/SaveVersion.h"

namespace game {

void DataArenaMM::InstallBindings() {
  AbstractService::InstallBindings();
  // The map points into arenaTableS, which is const, so the pointers hold as long as the service
  // does.
  for (const ArenaTable& row : arenaTableS) AddUnique(dict_numberArena_ArenaTable, row.numberArena, &row);
}

// After every store is installed, and before the progress store marks the version as current.
void DataArenaMM::OnCreate() {
  if (IsSaveVersionCurrent()) {
    records = LoadRecords();
  } else {
    Clear();
  }
}

const ArenaTable& DataArenaMM::Get_ArenaTable(int numberArena) const {
  return *Lookup(dict_numberArena_ArenaTable, numberArena);
}

ArenaSave* DataArenaMM::Get_ArenaSave(int numberArena) {
  auto& list = records.inPlay;
  const auto found = std::ranges::find(list, numberArena, &ArenaSave::numberArena);
  return found == list.end() ? nullptr : &*found;
}

int DataArenaMM::Get_numberArena_FIRST() const {
  const auto& list = records.inPlay;
  const auto found = std::ranges::find(list, false, &ArenaSave::isComplete);
  return found == list.end() ? 1 : found->numberArena;
}

int DataArenaMM::Get_Enter_Gem(int numberArena) {
  // With arena 1 complete and 2 and 3 not, 1 and 2 cost nothing and 3 costs its row's Enter_Gem.
  if (numberArena == Get_numberArena_FIRST()) return 0;
  const ArenaSave* record = Get_ArenaSave(numberArena);
  if (!record) throw MissingObjectError(fmt::format("arena {} has no record", numberArena));
  return record->isComplete ? 0 : Get_ArenaTable(numberArena).Enter_Gem;
}

void DataArenaMM::Save_ArenaSave() {
  WriteFiles(records.All(), [this] { OnChangeArena.Notify(); });
}

RowRecords<ArenaSave> DataArenaMM::LoadRecords() const {
  // Without saved files the list is empty, and each row begins with its own starting record.
  return MatchToRows(
      ReadFiles().value_or(std::vector<ArenaSave>{}), arenaTableS,
      [](const ArenaTable& row) { return row.numberArena; },
      [](const ArenaSave& record) { return record.numberArena; },
      [](const ArenaTable& row) { return row.аrenaSaveBegin; });
}

std::vector<ArenaSave> DataArenaMM::BeginArenaSave() const {
  std::vector<ArenaSave> fresh;
  for (const ArenaTable& row : arenaTableS) fresh.push_back(row.аrenaSaveBegin);
  return fresh;
}

void DataArenaMM::Clear() {
  // The empty second part drops the records that match no row, which an ordinary save writes back
  // through All.
  records = {BeginArenaSave(), {}};
  Save_ArenaSave();
}

}  // namespace game
