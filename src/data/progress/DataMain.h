// The keys of the player's progress, and the built-in table that gives each its type, its default
// and its range. The save file holds the keys' numbers, so those never change.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/base/NamedEnum.h"

namespace game {

// clang-format off
NAMED_ENUM(DataMainPeremen,
  not_ = 0,
  nLevel = 10,
  countCoinLong = 20,
  isTutorialNeed = 21,
  GameHeart_my = 33,
  GameHeart_enemy = 34,
  Game_Gold = 41,
  Game_Gold_enemy = 42,
  STAT_countWin = 51,
  STAT_countLost = 52,
  Meta_Gold = 101,
  Meta_Gem = 102,
  Meta_namePL = 103,
  Meta_CupCurent = 107,
  Meta_CupOnlyPlus = 108,
  Meta_key = 109,
  Meta_hamer = 110,
  Meta_Experience = 112,
  Meta_lvlLiga = 115,
  BUF_Enemy_name = 121,
  BUF_Enemy_Cup = 122,
  BUF_Enemy_AvataindexActiv = 123,
  Meta_AvataCountOpen = 151,
  Meta_AvataindexActiv = 152,
  Difficult_kofIncomeGold_enemy = 201,
  Difficult_kofDamage_enemyUnit_hit_myUnit = 202,
  Difficult_maxSecondWaitEnemy = 203,
  USER_countWinPodrjt = 204,
  GAME_numberArena = 501,
  GAME_isPlayStart = 502,
  GAME_isPlayEnd = 503,
  GAME_isHaveReward_win = 504,
  GAME_isHaveReward_loss = 505);
// clang-format on

NAMED_ENUM(DataMainType, Int, Bool, String, Float, Long);

// Nothing, or a value of one of the types above, in their order.
using DataMainValue = std::variant<std::monostate, int, bool, std::string, float, std::int64_t>;

struct DataMainSablon {
  DataMainType type = DataMainType::Int;
  DataMainValue defaultFist;
  std::int16_t shifr = 0;  // the key's share of a value's check code; 0 turns the check off
  bool isLimit = false;
  DataMainValue minValue, maxValue;  // both included

  bool Takes(const DataMainValue& value) const { return value.index() == defaultFist.index(); }
};

struct DataMain {
  // A row for every key but `not_`.
  static const std::map<DataMainPeremen, DataMainSablon>& dictionary();
};

}  // namespace game
