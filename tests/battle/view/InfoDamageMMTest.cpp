/*
 * Gives cells damage from the past fight, shows the labels and checks which cells get one, how it
 * reads, and that labels and window go together.
 */
#include "BattleTest.h"
#include "battle/view/InfoDamageMM.h"
#include "engine/ui/widgets/Text.h"
#include "framework/overlays/markers/UIFollowerManager.h"

namespace game {
namespace {

class DamageLabels : public BattleTest {
 protected:
  void Show() {
    field.Cell(kTheirs, {0, 0}).COUNT_DAMAGE_PAST_FIGHT = 99;
    // 57.9 is cut to 57 and 0.11 to 0, while 0.1 is too little for a label; the other side's 99
    // gets none either.
    for (int x = 0; const float damage : {57.9f, 0.11f, 0.1f})
      field.Cell(kMine, {x++, 0}).COUNT_DAMAGE_PAST_FIGHT = damage;
    field.Service<InfoDamageMM>().ShowDamageCell();
  }

  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const IFollowerElem* label : field.Scene().FindAllBelow<IFollowerElem>())
      labels.push_back(label->GetNode().GetBelow<Text>().GetText());
    return labels;
  }

  bool IsWindowOpen() { return field.Service<IWindManager>().IsOpenWind(TypeWind::DamageToEnemies); }
};

TEST_F(DamageLabels, ShowForTenSecondsEvenIfTheNextBattleComesSooner) {
  Show();
  Seconds(5);
  Show();
  field.LineUp();
  // The first Show's ten seconds run out within these nine and must not clear the second's labels.
  Seconds(9);
  EXPECT_THAT(Labels(), UnorderedElementsAre("57", "0"));
  EXPECT_TRUE(IsWindowOpen());
  Seconds(0.5);
  EXPECT_THAT(Labels(), IsEmpty());
  EXPECT_FALSE(IsWindowOpen());
}

}  // namespace
}  // namespace game
