// The kinds of unit, each with the template of its figure; their numbers stand on the cards that
// make them. The saver is a service of the run.
#pragma once

#include "data/Kinds.h"
#include "data/savers/NotifyingSaver.h"
#include "engine/scene/Template.h"

namespace game {

struct UnitSave {
  static constexpr std::string_view kRecordName = "UnitSave";
  static void Fields(auto& self, auto&& field) { field("typeUnit", self.typeUnit); }

  TypeUnit typeUnit = TypeUnit::not_;
};

struct UnitTable {
  TypeUnit typeUnit = TypeUnit::not_;
  UnitSave UnitSaveBegin;
  std::string name_Unit;
  Template unitTemplate;
};

struct IOnChangeUnit : Observer<IOnChangeUnit> {};

class UnitSaver
    : public NotifyingSaver<UnitSaver, IOnChangeUnit, TypeUnit, UnitSave, UnitTable, &UnitTable::typeUnit,
                            &UnitTable::UnitSaveBegin, &UnitSave::typeUnit> {
 public:
  using NotifyingSaver::NotifyingSaver;

  ObserverList<IOnChangeUnit>& OnChangeUnit = onChange;

  const UnitTable& Get_UnitTable(TypeUnit typeUnit) const { return Get_Table(typeUnit); }
  const std::vector<UnitTable>& Get_UnitTableS() const { return Get_TableS(); }
  UnitSave& Get_UnitSave(TypeUnit typeUnit) { return Get_Save(typeUnit); }
  std::vector<UnitSave>& Get_UnitSaveS() { return Get_list_Save(); }
};

}  // namespace game
