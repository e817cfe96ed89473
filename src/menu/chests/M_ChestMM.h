// The row of chest places. The records belong to DataChestMM: the row steps them on, has them saved,
// and redraws when it hears that they were. A chest that a win has booked keeps its place's old look
// until the win shows it arriving.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "data/savers/CardSaver.h"
#include "menu/chests/ChestRules.h"
#include "menu/chests/M_Chest.h"

namespace game {

class M_ActMM;

class M_ChestMM : public AbstractService<M_ChestMM>, public IOnChangeChest {
 public:
  std::vector<Ref<M_Chest>> MChestS;
  // Where a chest that was just won flies in from.
  Ref<Node> startFlyChest;

  // False, and the chest is lost, when no place is free.
  bool AddChest(int lvlChest, bool isAnima);
  // Puts the chest on the first free place and saves, but shows it only with ShowArrival. Nothing, and
  // the chest is lost, when no place is free.
  std::optional<int> BookChest(int lvlChest);
  void ShowArrival(int indexPlace);
  // For a booked chest that was taken back: its place shows what it holds again.
  void CancelArrival() { arrivingPlace.reset(); }
  // Costs keys unless the chest is ready; does nothing with too few. The prizes, and the labels, show
  // once the opening is on the disk.
  void OpenChest(int indexPlace);
  // Opens the chest window on prizes that are booked already.
  void ShowOpened(int lvlChest, const ChestPrize& prize);
  void UpdateAllChest(bool isAnim);

  void OnCreate() override;
  void OnEnable() override { Observe(dataChestMM->OnChangeChest); }
  void OnStart() override { UpdateAllChest(false); }
  void Do(On<IOnChangeChest>, bool isAnim) override { UpdateAllChest(isAnim); }

 private:
  // Nothing while it cannot be opened; 0 for a ready chest.
  std::optional<int> KeysToOpen(const ChestPlaceSave& place) const;

  std::optional<int> arrivingPlace;
  bool isRevealWaiting = false;

  Inject<DataChestMM> dataChestMM{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<IWindManager> windManager{this};
  Inject<CardSaver> cardSaver{this};
  Inject<M_ActMM> m_ActMM{this};
};

}  // namespace game
