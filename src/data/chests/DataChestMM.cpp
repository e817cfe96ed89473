/*
 * Owns the chest places and looks up the design row for a chest level. OnCreate loads the places
 * or, for another save version, resets and saves them. Callers change a place through
 * Get_ChestPlaceSave and then call Save_ChestSave, which writes the list and notifies the
 * observers.
 */
#include "data/chests/DataChestMM.h"

#include <algorithm>

#include "data/files/SaveVersion.h"

namespace game {

void DataChestMM::InstallBindings() {
  AbstractService::InstallBindings();
  for (const ChestTable& row : chestTableS) AddUnique(dict_lvlChest_ChestTable, row.lvlChest, &row);
}

// After every store is installed, and before the progress store marks the version as current.
void DataChestMM::OnCreate() {
  if (IsSaveVersionCurrent()) {
    list_ChestPlaceSave = Load();
  } else {
    Clear();
  }
}

const ChestTable& DataChestMM::Get_ChestTable(int lvlChest) const {
  const auto& rows = dict_lvlChest_ChestTable;
  if (rows.empty()) throw InvalidOperationError("there are no chest levels");
  const auto found = rows.find(lvlChest);
  // An unknown level gets the row of the highest one, as the map is sorted: with levels 0 to 4,
  // both 7 and -1 give 4.
  return found == rows.end() ? *rows.rbegin()->second : *found->second;
}

ChestPlaceSave* DataChestMM::Get_ChestPlaceSave(int indexPlace) {
  const auto found = std::ranges::find(list_ChestPlaceSave, indexPlace, &ChestPlaceSave::indexPlace);
  // Points into the list, so it must not be kept across Clear, which replaces the list.
  return found == list_ChestPlaceSave.end() ? nullptr : &*found;
}

bool DataChestMM::IS_processOpen() const {
  return std::ranges::any_of(list_ChestPlaceSave,
                             [](const auto& place) { return place.Holds(StatusChest::processOpen); });
}

bool DataChestMM::IS_haveEmptyPlace() const {
  return !std::ranges::all_of(list_ChestPlaceSave, &ChestPlaceSave::isHaveChest);
}

void DataChestMM::Save_ChestSave(bool isAnima) {
  WriteFiles(list_ChestPlaceSave, [this, isAnima] { OnChangeChest.Notify(isAnima); });
}

std::vector<ChestPlaceSave> DataChestMM::Load() const { return ReadFiles().value_or(BeginChestSave()); }

std::vector<ChestPlaceSave> DataChestMM::BeginChestSave() const {
  std::vector<ChestPlaceSave> places;
  // The index is the key by which a place is found later, and it runs from 0 to kPlaceCount - 1.
  for (int index = 0; index < kPlaceCount; ++index) places.push_back({.indexPlace = index});
  return places;
}

void DataChestMM::Clear() {
  list_ChestPlaceSave = BeginChestSave();
  Save_ChestSave(false);
}

}  // namespace game
