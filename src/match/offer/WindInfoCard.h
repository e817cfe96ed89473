// The window that explains a card: its face and first-level stats while it is dragged, and a cell's level
// and live stats while the finger rests on that cell. It is sent the card's kind as a whole number.
#pragma once

#include "data/savers/CardSaver.h"
#include "engine/ui/widgets/Text.h"
#include "framework/windows/AbstractWind.h"

namespace game {

class CellMM;
class CellOne;

class WindInfoCard : public WindStd {
 public:
  // The slots: the card as it would be played, or as it stands on the touched cell.
  static constexpr int kCard = 0, kTouchedCell = 1;

  Ref<Node> TFM_placeCard;
  Ref<Node> GOB_lvl, GOB_lvl_1, GOB_lvl_2, GOB_lvl_3;
  Ref<Node> GOB_Unit, GOB_Hp, GOB_Damage, GOB_SpeedHit;
  Ref<Text> TMP_Unit, TMP_Hp, TMP_Damage, TMP_SpeedHit;

  using WindStd::UpdateParam;
  void UpdateParam(int int1, int indexParam) override;

 private:
  struct Stats {
    int units = 0;
    float health = 0, damage = 0, hitsPerSecond = 0;
  };

  void ShowRowsOf(const CardTable& card);
  Stats StatsOf(const CardTable& card, int level) const;
  void Write(const Stats& stats, int level);

  Inject<CardSaver> cardSaver{this};
  Inject<CellMM> cellMM{this};
};

}  // namespace game
