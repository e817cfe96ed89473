// The bookkeeping of a finished match: the keys by which the menu learns the result, the player's level
// and streak, the arena's wins and the opponent's difficulty. It keeps no state; every scene that needs
// it may hold one.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/services/AbstractService.h"

namespace game {

class DataArenaMM;
class IDataMainManager;

class ConfigManager : public AbstractService<ConfigManager> {
 public:
  // A match that was not properly started and ended earns no reward.
  void SetGEME_END(bool isWin);
  void SetWin();
  void SetLoss();

  // Price and income curves for an idle mode, in IdleCurves.cpp. Results too large for their type saturate.
  static int PriceKey_newLevel(int nLevelNow);
  static int Get_minLVL_fromNLevel(int nLevel);
  static int Get_countKey_fromNLevel(int) { return 1; }
  static std::int64_t PriceMoney_BuyCar(int numberBuyCar, int nlevel, int countKey);
  static std::int64_t PriceMoney_merge(int numberBuyPhone, int nlevel, int countKey);
  static std::int64_t Get_Money_oneTap__withoutBoost(int lvlCar);
  static std::int64_t Get_Money_oneTap__withBoost(int lvlCar, int boostLevel);
  static float Boost_GetMultiplier(int Boost_level) { return Boost_level * 0.5f + 1; }
  static std::int64_t Boost_Get_PriceMoney(int Boost_level);
  static int Boost_Get_maxLevel(int nLevel) { return 3 * nLevel - 9; }
  static int Speed_Get_procent(int Speed_level) { return 5 * Speed_level; }
  static float Speed_Get_procent_1(int Speed_level) { return (Speed_Get_procent(Speed_level) + 100) / 100.f; }
  static std::int64_t Speed_Get_PriceMoney(int Speed_level);
  static int Speed_Get_maxLevel(int nLevel) { return 2 * nLevel - 6; }
  // The chapter, and the level within it.
  static std::pair<int, int> Get_partLevel(int nLevelGame);
  static std::string Get_string_GameNumber(std::int64_t intPrice_long);
  static std::string Get_string_GameNumber(int intPrice_long);

 private:
  void StrengthenOpponent(int level);
  void WeakenOpponent(int level);
  void CountArenaWin();

  Inject<IDataMainManager> dataMainManager{this};
  Inject<DataArenaMM> dataArenaMM{this};
};

}  // namespace game
