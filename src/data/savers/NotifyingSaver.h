// What the savers of the game have in common: each reads the kind and the initial record from
// fields of its row, and tells its observers after every write. A saver names its observer list and
// its typed accessors, and no more.
#pragma once

#include "data/savers/AbstractSaver.h"

namespace game {

template <class T, class IOnChange, class Kind, class Record, class Row, Kind Row::*kRowKind,
          Record Row::*kRowBegin, Kind Record::*kRecordKind>
class NotifyingSaver : public AbstractSaver<Kind, Record, Row, T> {
  using Base = AbstractSaver<Kind, Record, Row, T>;

 public:
  using Base::Base;

  void Save() override {
    this->WriteAll([this] { onChange.Notify(); });
  }

 protected:
  Kind Get_TypeXXX_from_XXXTable(const Row& row) const override { return row.*kRowKind; }
  const Record& Get_xxxSaveBegin_from_XXXTable(const Row& row) const override { return row.*kRowBegin; }
  Kind Get_TypeXXX_from_XXXSave(const Record& record) const override { return record.*kRecordKind; }

  ObserverList<IOnChange> onChange;
};

}  // namespace game
