/*
 * Checks the chest store: the steps of a single place, the four places across a new launch, and
 * the table row picked for a level. A place goes from empty through `closed` and `processOpen` to
 * `needOpen`, and changes reach the files and the listeners when the store is saved.
 */
#include "data/StoresTest.h"

namespace game {
namespace {

using ChestsTest = StoresTest;
using enum StatusChest;
using testing::FieldsAre;

TEST_F(ChestsTest, APlaceTakesOnlyItsNextStepAndCanAlwaysBeEmptied) {
  // `steps[i]` is the one step that leads from `states[i]` to `states[i + 1]`, so both arrays must
  // keep this order.
  const std::function<void(ChestPlaceSave&)> steps[] = {[](auto& place) { place.AddChest(2); },
                                                        &ChestPlaceSave::StartProcessOpen,
                                                        &ChestPlaceSave::Set_needOpen};
  const ChestPlaceSave states[] = {{3, false, -1, not_, 0},
                                   {3, true, 2, closed, 0},
                                   {3, true, 2, processOpen, platform.utcTicks},
                                   {3, true, 2, needOpen, 0}};
  const auto is = [](const ChestPlaceSave& p) {
    return FieldsAre(p.indexPlace, p.isHaveChest, p.have_lvlChest, p.have_statusChest, p.have_timeStartOpen);
  };
  for (int state = 0; state < 4; ++state) {
    for (int step = 0; step < 3; ++step) {
      ChestPlaceSave place = states[state];
      steps[step](place);
      // A step out of turn changes nothing: in state 1, step 1 gives `states[2]`, but step 0
      // leaves the chest there as it is. State 3 has no next step.
      EXPECT_THAT(place, is(states[step == state ? state + 1 : state])) << state << " " << step;
      place.Set_empty();
      EXPECT_THAT(place, is(states[0]));
    }
  }
}

TEST_F(ChestsTest, FourPlacesAndTheirTimerOutliveTheRun) {
  DataChestMM& chests = The<DataChestMM>();
  auto& listener = Listen<IOnChangeChest, bool>(chests.OnChangeChest);
  EXPECT_EQ(chests.Get_ChestPlaceSave(4), nullptr);
  for (int index = 0; index < 4; ++index) {
    EXPECT_TRUE(chests.IS_haveEmptyPlace());
    chests.Get_ChestPlaceSave(index)->AddChest(index + 1);
  }
  chests.Save_ChestSave(true);
  EXPECT_FALSE(chests.IS_haveEmptyPlace() || chests.IS_processOpen());

  // Noted now, since the next run must find the time the opening began, whatever the clock says by
  // then.
  const std::int64_t started = platform.utcTicks;
  chests.Get_ChestPlaceSave(2)->StartProcessOpen();
  chests.Save_ChestSave(false);
  EXPECT_THAT(listener.heard, testing::ElementsAre(FieldsAre(true), FieldsAre(false)));

  Launch();
  EXPECT_TRUE(The<DataChestMM>().IS_processOpen());
  EXPECT_THAT(*The<DataChestMM>().Get_ChestPlaceSave(2), FieldsAre(2, true, 3, processOpen, started));
}

TEST_F(ChestsTest, TheHighestLevelStandsInForAnUnknownOne) {
  // The highest level is not in the last row, so taking the last one would fail: -1 and 4 must
  // both give 3.
  tables.chests = {{.lvlChest = 1}, {.lvlChest = 3}, {.lvlChest = 2}};
  Reinstall();
  for (const auto& [asked, level] : {std::pair{2, 2}, {-1, 3}, {4, 3}}) {
    EXPECT_EQ(The<DataChestMM>().Get_ChestTable(asked).lvlChest, level);
  }
  tables.chests.clear();
  Reinstall();
  EXPECT_THROW(The<DataChestMM>().Get_ChestTable(1), InvalidOperationError);
}

}  // namespace
}  // namespace game
