#include "data/arenas/DataArenaMM.h"

#include <algorithm>

#include "data/files/SaveVersion.h"

namespace game {

void DataArenaMM::InstallBindings() {
  AbstractService::InstallBindings();
  for (const ArenaTable& row : arenaTableS) AddUnique(dict_numberArena_ArenaTable, row.numberArena, &row);
}

// After every store is installed, and before the progress store marks the version as current.
void DataArenaMM::OnCreate() {
  if (IsSaveVersionCurrent()) {
    list_ArenaSave = Load();
  } else {
    Clear();
  }
}

const ArenaTable& DataArenaMM::Get_ArenaTable(int numberArena) const {
  return *Lookup(dict_numberArena_ArenaTable, numberArena);
}

ArenaSave* DataArenaMM::Get_ArenaSave(int numberArena) {
  const auto found = std::ranges::find(list_ArenaSave, numberArena, &ArenaSave::numberArena);
  return found == list_ArenaSave.end() ? nullptr : &*found;
}

int DataArenaMM::Get_numberArena_FIRST() const {
  const auto found = std::ranges::find(list_ArenaSave, false, &ArenaSave::isComplete);
  return found == list_ArenaSave.end() ? 1 : found->numberArena;
}

int DataArenaMM::Get_Enter_Gem(int numberArena) {
  if (numberArena == Get_numberArena_FIRST()) return 0;
  const ArenaSave* record = Get_ArenaSave(numberArena);
  if (!record) throw MissingObjectError(fmt::format("arena {} has no record", numberArena));
  return record->isComplete ? 0 : Get_ArenaTable(numberArena).Enter_Gem;
}

void DataArenaMM::Save_ArenaSave() {
  WriteFiles(list_ArenaSave, [this] { OnChangeArena.Notify(); });
}

std::vector<ArenaSave> DataArenaMM::Load() const { return ReadFiles().value_or(BeginArenaSave()); }

std::vector<ArenaSave> DataArenaMM::BeginArenaSave() const {
  std::vector<ArenaSave> records;
  for (const ArenaTable& row : arenaTableS) records.push_back(row.аrenaSaveBegin);
  return records;
}

void DataArenaMM::Clear() {
  list_ArenaSave = BeginArenaSave();
  Save_ArenaSave();
}

}  // namespace game
