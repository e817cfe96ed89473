// The laws that a side can adopt in a match: how each is shown, and who may take it. The saver is a
// service of the run.
#pragma once

#include "data/Kinds.h"
#include "data/savers/NotifyingSaver.h"
#include "engine/math/Color.h"
#include "engine/picture/Sprite.h"

namespace game {

struct LawSave {
  static constexpr std::string_view kRecordName = "LawSave";
  static void Fields(auto& self, auto&& field) { field("typeLaw", self.typeLaw); }

  TypeLaw typeLaw = TypeLaw::not_;
};

struct LawTable {
  TypeLaw typeLaw = TypeLaw::not_;
  LawSave LawSaveBegin;
  std::string name_Law;
  std::string text_Law;
  std::string nameRU_Law;
  std::string textRU_Law;
  bool isAllFraction = true;
  TypeFraction onlyTypeFraction = TypeFraction::not_;  // counts only without `isAllFraction`
  Sprite icon;
  Color colorBorder{0.28f, 0.24f, 0.13f, 1};
  bool BOT_isGood = false;  // an opponent that is behind takes no other
  bool EDITOR_DONE = false;

  bool IsAllowedFor(TypeFraction fraction) const { return isAllFraction || onlyTypeFraction == fraction; }
};

struct IOnChangeLaw : Observer<IOnChangeLaw> {};

class LawSaver : public NotifyingSaver<LawSaver, IOnChangeLaw, TypeLaw, LawSave, LawTable, &LawTable::typeLaw,
                                       &LawTable::LawSaveBegin, &LawSave::typeLaw> {
 public:
  using NotifyingSaver::NotifyingSaver;

  ObserverList<IOnChangeLaw>& OnChangeLaw = onChange;

  const LawTable& Get_LawTable(TypeLaw typeLaw) const { return Get_Table(typeLaw); }
  const std::vector<LawTable>& Get_LawTableS() const { return Get_TableS(); }
  LawSave& Get_LawSave(TypeLaw typeLaw) { return Get_Save(typeLaw); }
  std::vector<LawSave>& Get_LawSaveS() { return Get_list_Save(); }
};

}  // namespace game
