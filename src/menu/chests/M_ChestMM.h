// The row of chest places. The records belong to DataChestMM: the row steps them on, has them saved,
// and redraws when it hears that they were.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "menu/chests/M_Chest.h"

namespace game {

class M_ChestMM : public AbstractService<M_ChestMM>, public IOnChangeChest {
 public:
  std::vector<Ref<M_Chest>> MChestS;
  // Where a chest that was just won flies in from.
  Ref<Node> startFlyChest;

  // False, and the chest is lost, when no place is free.
  bool AddChest(int lvlChest, bool isAnima);
  // Costs keys unless the chest is ready; does nothing with too few.
  void OpenChest(int indexPlace);
  void UpdateAllChest(bool isAnim);

  void OnCreate() override;
  void OnEnable() override { Observe(dataChestMM->OnChangeChest); }
  void OnStart() override { UpdateAllChest(false); }
  void Do(On<IOnChangeChest>, bool isAnim) override { UpdateAllChest(isAnim); }

 private:
  bool PayToOpen(const ChestPlaceSave& place);

  Inject<DataChestMM> dataChestMM{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<IWindManager> windManager{this};
};

}  // namespace game
