// A label that follows one progress value. It holds still while a reward is booked but has not yet
// flown to it, and leaves out what is held back for later: by a sequence, or until the disk has it.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "engine/ui/widgets/Text.h"
#include "framework/services/AbstractBehaviour.h"

namespace game {

class M_ActMM;

class M_tmp : public AbstractBehaviour, public IOnChangeDataMain {
 public:
  explicit M_tmp(DataMainPeremen key) : dataMainPeremen(key) {}

  DataMainPeremen dataMainPeremen;

  void OnCreate() override { text = node().GetBelow<Text>(); }
  void OnEnable() override { Observe(dataMainManager->OnChangeDataMain); }
  void OnStart() override { Show(dataMainManager->GetDataMain(dataMainPeremen)); }
  void Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&,
          const DataMainValue& newValue) override;

 private:
  void Show(const DataMainValue& value);

  Inject<IDataMainManager> dataMainManager{this};
  Inject<M_ActMM> m_ActMM{this};
  Ref<Text> text;
};

}  // namespace game
