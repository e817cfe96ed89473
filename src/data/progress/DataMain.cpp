/*
 * Builds the table that the progress store consults on reads and sets alike. The C++ type of a
 * default, passed through one of two `Row` helpers, decides which values its key takes. A key
 * without a row reads as nothing and ignores sets.
 */
#include "data/progress/DataMain.h"

#include <limits>

namespace game {
namespace {

// Index 0 of the variant is the empty state, hence the 1 taken off: a float has index 4 and
// becomes type 3, `Float`.
DataMainSablon Row(std::int16_t shifr, const DataMainValue& start) {
  return {.type = static_cast<DataMainType>(start.index() - 1), .defaultFist = start, .shifr = shifr};
}

// Start and bounds share one type because variants compare by index before value, and clamping
// relies on that comparison.
template <class Number>
DataMainSablon Row(std::int16_t shifr, Number start, Number min, Number max) {
  DataMainSablon row = Row(shifr, start);
  row.isLimit = true;
  row.minValue = min;
  row.maxValue = max;
  return row;
}

}  // namespace

const std::map<DataMainPeremen, DataMainSablon>& DataMain::dictionary() {
  using enum DataMainPeremen;
  // Built on the first call and then kept, so pointers to rows stay valid. A plain 5 for
  // `countCoinLong` would make it an `Int` key.
  static const std::map<DataMainPeremen, DataMainSablon> rows{
      {nLevel, Row(7411, 1)},
      {isTutorialNeed, Row(2293, true)},
      {Game_Gold, Row(18047, 0)},
      {Game_Gold_enemy, Row(9539, 0.f)},
      {countCoinLong, Row(30181, std::int64_t{5})},
      {GameHeart_my, Row(12721, 5)},
      {GameHeart_enemy, Row(25603, 5)},
      {Meta_Gold, Row(4177, 50)},
      {Meta_Gem, Row(21893, 5)},
      {Meta_namePL, Row(15373, "Player10453")},
      {BUF_Enemy_name, Row(28751, "Player9432")},
      {Meta_CupCurent, Row(6029, 0, 0, std::numeric_limits<int>::max())},
      {Meta_CupOnlyPlus, Row(19489, 0)},
      {Meta_key, Row(11057, 0)},
      {Meta_hamer, Row(31847, 0)},
      {Meta_Experience, Row(3461, 0)},
      {Meta_lvlLiga, Row(23201, 1)},
      {BUF_Enemy_Cup, Row(14009, 54)},
      {Meta_AvataCountOpen, Row(27109, 7)},
      {Meta_AvataindexActiv, Row(8353, 2)},
      {BUF_Enemy_AvataindexActiv, Row(16831, 2)},
      {Difficult_kofIncomeGold_enemy, Row(1487, 0.5f, 0.5f, 1.5f)},
      {Difficult_kofDamage_enemyUnit_hit_myUnit, Row(20639, 0.6f, 0.6f, 1.25f)},
      {Difficult_maxSecondWaitEnemy, Row(10243, 6.f, 2.f, 6.f)},
      {USER_countWinPodrjt, Row(29437, 0)},
      {STAT_countWin, Row(5113, 0)},
      {STAT_countLost, Row(24379, 0)},
      {GAME_numberArena, Row(13291, -1)},
      {GAME_isPlayStart, Row(26417, false)},
      {GAME_isPlayEnd, Row(17393, false)},
      {GAME_isHaveReward_win, Row(32563, false)},
      {GAME_isHaveReward_loss, Row(22531, false)},
  };
  return rows;
}

}  // namespace game
