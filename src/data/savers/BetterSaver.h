// The kinds of upgrade that a card can give a cell. The saver is a service of the run.
#pragma once

#include "data/Kinds.h"
#include "data/savers/NotifyingSaver.h"
#include "engine/scene/Template.h"

namespace game {

struct BetterSave {
  static constexpr std::string_view kRecordName = "BetterSave";
  static void Fields(auto& self, auto&& field) { field("typeBetter", self.typeBetter); }

  TypeBetter typeBetter = TypeBetter::not_;
};

struct BetterTable {
  TypeBetter typeBetter = TypeBetter::not_;
  // Its kind must equal the row's: saved records are matched to rows by their own `typeBetter`.
  BetterSave BetterSaveBegin;
  std::string name_Better;
  Template IconUI_Better;
};

struct IOnChangeBetter : Observer<IOnChangeBetter> {};

// The member pointers tell the base where a row keeps its kind and its first record, and where a
// record keeps its kind.
class BetterSaver : public NotifyingSaver<BetterSaver, IOnChangeBetter, TypeBetter, BetterSave, BetterTable,
                                          &BetterTable::typeBetter, &BetterTable::BetterSaveBegin,
                                          &BetterSave::typeBetter> {
 public:
  using NotifyingSaver::NotifyingSaver;

  // Another name for the inherited list, not a second one.
  ObserverList<IOnChangeBetter>& OnChangeBetter = onChange;

  const BetterTable& Get_BetterTable(TypeBetter typeBetter) const { return Get_Table(typeBetter); }
  const std::vector<BetterTable>& Get_BetterTableS() const { return Get_TableS(); }
  // Searches the records in play in order, and throws `InvalidOperationError` for a kind without
  // one.
  BetterSave& Get_BetterSave(TypeBetter typeBetter) { return Get_Save(typeBetter); }
  std::vector<BetterSave>& Get_BetterSaveS() { return Get_list_Save(); }
};

}  // namespace game
