// One cell of the board: its side, its neighbours and the live stats from which a battle makes its
// fighters. What depends on the card that stands on it is left to its current state, a HodCell.
#pragma once

#include <string>
#include <vector>

#include "data/progress/IDataMainManager.h"
#include "match/board/HodCell.h"

namespace engine {
class WorldSprite;
}

namespace Kernova {
class IPoolManager;
class IUIFlyManager;
enum class TypeUIFly;
}  // namespace Kernova

namespace game {

class EnemyMM;
class GameSettingMM;
class HodCellCC;

using CellList = std::vector<Ref<CellOne>>;

class CellOne : public AbstractBehaviour, public IOnChangeDataMain {
 public:
  bool isMy = false;
  bool isOpen = false;
  // Shown exactly while the cell is open.
  Ref<Node> contMain;
  Ref<WorldSprite> spriteSellect;

  Ref<HodCellCC> hodCellCC;
  // Its place on the grid, and the cells beside it and at its corners.
  Vec2i kod{};
  CellList friendS, friendDiagonaliS;
  // The opponent's score for it while it chooses a cell.
  float bufInt = 0;
  // Written by the battle alone.
  float COUNT_DAMAGE_PAST_FIGHT = 0;

  int Stat_countUnit = 0;
  // Of each unit, or of the building.
  float statCurent_HP = 0;
  float statCurent_Damage = 0;
  float statCurent_HitsSecond = 1;
  std::vector<TypeBetter> statCurent_listTypeBetter;

  void Init();
  void SetOpen();
  Vec3 Get_pos3() const { return node().Position(); }

  HodCell& Get_HodCell() const;
  // The row of `not_` for an empty cell.
  const CardTable& Get_cardTableActiv() const { return Get_HodCell().Get_cardTableActiv(); }
  bool isCanUseCard(TypeCard typeCard) const { return Get_HodCell().isCanUseCard(isMy, typeCard); }
  void UseCard(TypeCard typeCard) { Get_HodCell().UseCard(isMy, typeCard); }
  Task JobCell(CancellationToken token) { return Get_HodCell().JobCell(token); }
  void ChengeHodCell(TypeCard typeCard);
  void ChengeHodCell_empty();

  // Leaves the damage as it is.
  void ClearStat();
  // Twice as many under the law Populate.
  void PlusUnit(int countUnit);
  // The last unit takes the card with it.
  void MinusUnit(int countUnit);
  void ChangeStat() { Get_HodCell().ChangeStat(); }
  void AddNewBetter(TypeBetter typeBetter) { statCurent_listTypeBetter.push_back(typeBetter); }

  // Pays the cell's side, and shows it.
  void EarnGold(int gold);
  void Announce(TypeUIFly kind, const std::string& text) const { Announce(kind, text, isMy); }
  // At the size of the side whose doing it is, which a neighbour of the other half may not share.
  void Announce(TypeUIFly kind, const std::string& text, bool isBySide) const;
  void Sparkle() const;

  void Sellect(float alpha);
  void Light_off() { Sellect(0); }
  void Light_on() { Sellect(0.4f); }
  void LightSellect_on() { Sellect(1); }

  void OnEnable() override;
  void Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue& oldValue,
          const DataMainValue& newValue) override;

 private:
  void SpeedUpDispenser(float goldGained);

  Inject<CardSaver> cardSaver{this};
  Inject<IPoolManager> poolManager{this};
  Inject<GameSettingMM> gameSettingMM{this};
  Inject<IDataMainManager> dataMainManager{this};
  Inject<EnemyMM> enemyMM{this};
  Inject<IUIFlyManager> uiFlyManager{this};
};

}  // namespace game
