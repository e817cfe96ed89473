// The fractions, with their titles and colours. The saver is a service of the run.
#pragma once

#include "data/Kinds.h"
#include "data/savers/NotifyingSaver.h"
#include "engine/math/Color.h"

namespace game {

struct FractionSave {
  static constexpr std::string_view kRecordName = "FractionSave";
  // Since self is auto&, one list of names serves both a const record and one being filled.
  static void Fields(auto& self, auto&& field) {
    field("typeFraction", self.typeFraction);
    field("isOpenFraction", self.isOpenFraction);
  }

  TypeFraction typeFraction = TypeFraction::not_;
  bool isOpenFraction = false;
};

struct FractionTable {
  TypeFraction typeFraction = TypeFraction::not_;
  // Carries a typeFraction of its own: setting the row's does not set this one, and NotifyingSaver
  // reads the two through separate pointers.
  FractionSave FractionSaveBegin;
  std::string title;
  Color color = kBlack;
  Color colorLight = kBlack;  // on the turn scale
};

struct IOnChangeFraction : Observer<IOnChangeFraction> {};

class FractionSaver : public NotifyingSaver<FractionSaver, IOnChangeFraction, TypeFraction, FractionSave,
                                            FractionTable, &FractionTable::typeFraction,
                                            &FractionTable::FractionSaveBegin, &FractionSave::typeFraction> {
 public:
  using NotifyingSaver::NotifyingSaver;

  // Opens the base's protected list to observers; the base is built first, so the reference has
  // something to bind to.
  ObserverList<IOnChangeFraction>& OnChangeFraction = onChange;

  const FractionTable& Get_FractionTable(TypeFraction typeFraction) const { return Get_Table(typeFraction); }
  const std::vector<FractionTable>& Get_FractionTableS() const { return Get_TableS(); }
  // Gives a reference that can be written through. The write alone tells nobody: Notify is called
  // from Save.
  FractionSave& Get_FractionSave(TypeFraction typeFraction) { return Get_Save(typeFraction); }
  std::vector<FractionSave>& Get_FractionSaveS() { return Get_list_Save(); }
};

}  // namespace game
