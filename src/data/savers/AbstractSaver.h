// The base of the services that pair design rows with one saved record each, both found by kind.
// The rows never change. Callers change a record in place and then call Save; a reference to one
// holds until Reset. The records are matched to the rows as they load (RowRecords.h): play sees one
// for each row, and a record whose row is gone only goes back to the file.
#pragma once

#include <typeinfo>

#include "data/files/SaveFiles.h"
#include "data/files/SaveVersion.h"
#include "data/savers/RowRecords.h"
#include "framework/services/AbstractService.h"

namespace game {

template <class TypeXXX, class XXXSave, class XXXTable, class T>
class AbstractSaver : public AbstractService<T>, public SaveFiles<XXXSave> {
 public:
  explicit AbstractSaver(std::vector<XXXTable> rows = {}) : xxxTableS(std::move(rows)) {}

  void InstallBindings() override {
    AbstractService<T>::InstallBindings();
    for (const XXXTable& row : xxxTableS) dict_TypeXXX_XXXTable[Get_TypeXXX_from_XXXTable(row)] = &row;
    if (IsSaveVersionCurrent()) {
      records = LoadRecords();
    } else {
      Reset();
    }
  }

  virtual void Save() { WriteAll(); }

  // Of several rows of one kind, the last; of several records, the first.
  const XXXTable& Get_Table(TypeXXX typeXXX) const { return *Lookup(dict_TypeXXX_XXXTable, typeXXX); }
  XXXSave& Get_Save(TypeXXX typeXXX) {
    for (XXXSave& record : records.inPlay) {
      if (Get_TypeXXX_from_XXXSave(record) == typeXXX) return record;
    }
    throw InvalidOperationError("!!!!!!!!!!!!!!! чтото пошло не так");
  }

  const std::vector<XXXTable>& Get_TableS() const { return xxxTableS; }
  // The records in play, one for each row.
  std::vector<XXXSave>& Get_list_Save() { return records.inPlay; }

  // Fresh records for the rows that the files hold none of, and none for a kind without a row.
  std::vector<XXXSave> Load() const { return LoadRecords().inPlay; }

  std::vector<XXXSave> BeginXXXSave() const {
    std::vector<XXXSave> fresh;
    for (const XXXTable& row : xxxTableS) fresh.push_back(Get_xxxSaveBegin_from_XXXTable(row));
    return fresh;
  }

  // Also forgets the records whose rows are gone.
  void Reset() {
    records = {BeginXXXSave(), {}};
    Save();
  }

  const std::type_info& GetTypeXXX() const { return typeid(TypeXXX); }
  const std::type_info& GetTypeXXXSave() const { return typeid(XXXSave); }
  const std::type_info& GetTypeXXXTable() const { return typeid(XXXTable); }

 protected:
  std::vector<XXXSave>& SavedContent() override { return records.inPlay; }

  virtual TypeXXX Get_TypeXXX_from_XXXTable(const XXXTable& xxxTable) const = 0;
  virtual const XXXSave& Get_xxxSaveBegin_from_XXXTable(const XXXTable& xxxTable) const = 0;
  virtual TypeXXX Get_TypeXXX_from_XXXSave(const XXXSave& xxxSave) const = 0;

  // Every record, those out of play too.
  void WriteAll(SaveJournal::Told told = {}) const { this->WriteFiles(records.All(), std::move(told)); }

 private:
  RowRecords<XXXSave> LoadRecords() const {
    return MatchToRows(
        this->ReadFiles().value_or(std::vector<XXXSave>{}), xxxTableS,
        [this](const XXXTable& row) { return Get_TypeXXX_from_XXXTable(row); },
        [this](const XXXSave& record) { return Get_TypeXXX_from_XXXSave(record); },
        [this](const XXXTable& row) { return Get_xxxSaveBegin_from_XXXTable(row); });
  }

  const std::vector<XXXTable> xxxTableS;
  std::map<TypeXXX, const XXXTable*> dict_TypeXXX_XXXTable;
  RowRecords<XXXSave> records;
};

}  // namespace game
