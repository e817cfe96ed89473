// The base of the services that pair design rows with one saved record each, both found by kind.
// The rows never change. Callers change a record in place and then call Save; a reference to one
// holds until Reset.
#pragma once

#include <typeinfo>

#include "data/files/SaveFiles.h"
#include "data/files/SaveVersion.h"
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
      list_XXXSave = Load();
    } else {
      Reset();
    }
  }

  virtual void Save() { this->WriteFiles(list_XXXSave); }

  // Of several rows of one kind, the last; of several records, the first.
  const XXXTable& Get_Table(TypeXXX typeXXX) const { return *Lookup(dict_TypeXXX_XXXTable, typeXXX); }
  XXXSave& Get_Save(TypeXXX typeXXX) {
    for (XXXSave& record : list_XXXSave) {
      if (Get_TypeXXX_from_XXXSave(record) == typeXXX) return record;
    }
    throw InvalidOperationError("!!!!!!!!!!!!!!! чтото пошло не так");
  }

  const std::vector<XXXTable>& Get_TableS() const { return xxxTableS; }
  std::vector<XXXSave>& Get_list_Save() { return list_XXXSave; }

  // What the files hold is taken as it is, not matched against the rows.
  std::vector<XXXSave> Load() const { return this->ReadFiles().value_or(BeginXXXSave()); }

  std::vector<XXXSave> BeginXXXSave() const {
    std::vector<XXXSave> records;
    for (const XXXTable& row : xxxTableS) records.push_back(Get_xxxSaveBegin_from_XXXTable(row));
    return records;
  }

  void Reset() {
    list_XXXSave = BeginXXXSave();
    Save();
  }

  const std::type_info& GetTypeXXX() const { return typeid(TypeXXX); }
  const std::type_info& GetTypeXXXSave() const { return typeid(XXXSave); }
  const std::type_info& GetTypeXXXTable() const { return typeid(XXXTable); }

 protected:
  std::vector<XXXSave>& SavedContent() override { return list_XXXSave; }

  virtual TypeXXX Get_TypeXXX_from_XXXTable(const XXXTable& xxxTable) const = 0;
  virtual const XXXSave& Get_xxxSaveBegin_from_XXXTable(const XXXTable& xxxTable) const = 0;
  virtual TypeXXX Get_TypeXXX_from_XXXSave(const XXXSave& xxxSave) const = 0;

 private:
  const std::vector<XXXTable> xxxTableS;
  std::map<TypeXXX, const XXXTable*> dict_TypeXXX_XXXTable;
  std::vector<XXXSave> list_XXXSave;
};

}  // namespace game
