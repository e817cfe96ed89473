// The progress store: a service of the run. Whole numbers and texts are stored with a check code, so
// that one edited in the save file reads as its default; so does a number that no set could have left,
// outside its key's range or not a number at all. It also marks the save version as current, at its
// start, when every store has been through the gate.
#pragma once

#include "data/files/SaveFiles.h"
#include "data/files/SaveVersion.h"
#include "data/progress/IDataMainManager.h"
#include "framework/services/AbstractService.h"

namespace game {

struct StoredValue {
  static constexpr std::string_view kRecordName = "DataMain";
  static void Fields(auto& self, auto&& field) {
    field("v", self.v);
    field("s", self.s);
  }

  DataMainValue v;
  std::int16_t s = 0;  // the check code
};
using StoredValues = std::map<DataMainPeremen, StoredValue>;

class DataMainManager : public AbstractService<IDataMainManager>,
                        public IDataMainManager,
                        public SaveFiles<StoredValue, StoredValues> {
 public:
  using ST = StoredValue;
  static constexpr int VERSION_DATA_MAIN = kSaveVersion;

  void InstallBindings() override;
  void OnStart() override;

  DataMainValue GetDataMain(DataMainPeremen dataMainPeremen) const override;
  void SetDataMain(DataMainPeremen dataMainPeremen, DataMainValue value, bool isSave) override;
  void PlusDataMain(DataMainPeremen dataMainPeremen, const DataMainValue& plusValue, bool isSave) override;
  void MinusDataMain(DataMainPeremen dataMainPeremen, const DataMainValue& minusValue, bool isSave) override;
  void Save() override;

  StoredValues Load() const;

 private:
  StoredValues& SavedContent() override { return BD; }
  std::function<void()> RestoreContent(StoredValues content) override;

  StoredValues BD;
};

}  // namespace game
