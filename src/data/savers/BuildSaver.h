// The kinds of building, each with the template of its object on the board; their numbers stand on
// the cards that make them. The saver is a service of the run.
#pragma once

#include "data/Kinds.h"
#include "data/savers/NotifyingSaver.h"
#include "engine/scene/Template.h"

namespace game {

struct BuildSave {
  static constexpr std::string_view kRecordName = "BuildSave";
  static void Fields(auto& self, auto&& field) { field("typeBuild", self.typeBuild); }

  TypeBuild typeBuild = TypeBuild::not_;
};

struct BuildTable {
  TypeBuild typeBuild = TypeBuild::not_;
  BuildSave BuildSaveBegin;
  std::string name_Build;
  Template buildTemplate;
};

struct IOnChangeBuild : Observer<IOnChangeBuild> {};

class BuildSaver
    : public NotifyingSaver<BuildSaver, IOnChangeBuild, TypeBuild, BuildSave, BuildTable,
                            &BuildTable::typeBuild, &BuildTable::BuildSaveBegin, &BuildSave::typeBuild> {
 public:
  using NotifyingSaver::NotifyingSaver;

  ObserverList<IOnChangeBuild>& OnChangeBuild = onChange;

  const BuildTable& Get_BuildTable(TypeBuild typeBuild) const { return Get_Table(typeBuild); }
  const std::vector<BuildTable>& Get_BuildTableS() const { return Get_TableS(); }
  BuildSave& Get_BuildSave(TypeBuild typeBuild) { return Get_Save(typeBuild); }
  std::vector<BuildSave>& Get_BuildSaveS() { return Get_list_Save(); }
};

}  // namespace game
