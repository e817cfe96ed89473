// The chest levels and the player's four chest places. A service of the run; callers step a place
// on and then call Save_ChestSave, which tells the chest row.
#pragma once

#include "data/chests/ChestPlaceSave.h"
#include "data/files/SaveFiles.h"
#include "engine/picture/Sprite.h"
#include "framework/services/AbstractService.h"

namespace game {

struct ChestTable {
  int lvlChest = 0;
  int countMinutForOpen = 0;
  Sprite sprite;
  Sprite spriteOpen;
  // Rewards are drawn from x up to but excluding y.
  Vec2i countGem;
  Vec2i countCard;
  int keyForOpen = 0;  // the keys that open it at once
};

// Do(isAnima): whether the change should be animated.
struct IOnChangeChest : Observer<IOnChangeChest, bool> {};

class DataChestMM : public AbstractService<DataChestMM>, public SaveFiles<ChestPlaceSave> {
 public:
  static constexpr int kPlaceCount = 4;

  explicit DataChestMM(std::vector<ChestTable> rows) : chestTableS(std::move(rows)) {}

  const std::vector<ChestTable> chestTableS;
  ObserverList<IOnChangeChest> OnChangeChest;

  void InstallBindings() override;
  void OnCreate() override;

  // The highest level stands in for one without a row.
  const ChestTable& Get_ChestTable(int lvlChest) const;
  const std::vector<ChestTable>& Get_chestTableS() const { return chestTableS; }
  // Null for an index without a place.
  ChestPlaceSave* Get_ChestPlaceSave(int indexPlace);
  std::vector<ChestPlaceSave>& Get_list_ChestPlaceSave() { return list_ChestPlaceSave; }

  bool IS_processOpen() const;
  bool IS_haveEmptyPlace() const;

  void Save_ChestSave(bool isAnima);
  std::vector<ChestPlaceSave> Load() const;
  std::vector<ChestPlaceSave> BeginChestSave() const;
  void Clear();

 private:
  std::vector<ChestPlaceSave>& SavedContent() override { return list_ChestPlaceSave; }

  std::map<int, const ChestTable*> dict_lvlChest_ChestTable;
  std::vector<ChestPlaceSave> list_ChestPlaceSave;
};

}  // namespace game
