// The sample to copy for a new saver: a kind, a record, a row and the service. No scene holds it.
#pragma once

#include "data/savers/NotifyingSaver.h"
#include "engine/base/NamedEnum.h"

namespace game {

// The numbers are written out with gaps, so a kind put between two others leaves their values as
// they are.
NAMED_ENUM(TypeQQQ, not_ = 0, qqq = 100, www = 200);

struct QQQSave {
  static constexpr std::string_view kRecordName = "QQQSave";
  static void Fields(auto& self, auto&& field) {
    field("typeQQQ", self.typeQQQ);
    // A new member of the record needs its own line here, or the visitor never gets to it.
    field("nLevel_QQQ", self.nLevel_QQQ);
  }

  TypeQQQ typeQQQ = TypeQQQ::not_;
  int nLevel_QQQ = 0;
};

struct QQQTable {
  TypeQQQ typeQQQ = TypeQQQ::not_;
  QQQSave QQQSaveBegin;
  std::string name_QQQ;
  int int_QQQ = 0;
};

struct IOnChangeQQQ : Observer<IOnChangeQQQ> {};

// The three pointers come in a fixed order: the row's kind, the row's beginning record, the
// record's kind. The first and last have different owners, so swapping them does not compile.
class QQQSaver : public NotifyingSaver<QQQSaver, IOnChangeQQQ, TypeQQQ, QQQSave, QQQTable, &QQQTable::typeQQQ,
                                       &QQQTable::QQQSaveBegin, &QQQSave::typeQQQ> {
 public:
  using NotifyingSaver::NotifyingSaver;

  ObserverList<IOnChangeQQQ>& OnChangeQQQ = onChange;

  const QQQTable& Get_QQQTable(TypeQQQ typeQQQ) const { return Get_Table(typeQQQ); }
  const std::vector<QQQTable>& Get_QQQTableS() const { return Get_TableS(); }
  QQQSave& Get_QQQSave(TypeQQQ typeQQQ) { return Get_Save(typeQQQ); }
  std::vector<QQQSave>& Get_QQQSaveS() { return Get_list_Save(); }
};

}  // namespace game
