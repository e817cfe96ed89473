#include "data/StoresTest.h"

namespace game {
namespace {

using ArenasTest = StoresTest;

TEST_F(ArenasTest, TheFirstUnfinishedArenaAndTheFinishedOnesAreFree) {
  for (ArenaTable& row : tables.arenas) row.Enter_Gem = 10 * row.numberArena;
  Reinstall();
  DataArenaMM& arenas = The<DataArenaMM>();
  const auto fees = [&] {
    return std::array{arenas.Get_Enter_Gem(1), arenas.Get_Enter_Gem(2), arenas.Get_Enter_Gem(3),
                      arenas.Get_Enter_Gem(4)};
  };
  EXPECT_EQ(fees(), (std::array{0, 20, 30, 40}));

  arenas.Get_ArenaSave(1)->isComplete = arenas.Get_ArenaSave(3)->isComplete = true;
  EXPECT_EQ(arenas.Get_numberArena_FIRST(), 2);
  EXPECT_EQ(fees(), (std::array{0, 0, 0, 40}));

  for (ArenaSave& record : arenas.Get_list_ArenaSave()) record.isComplete = true;
  EXPECT_EQ(arenas.Get_numberArena_FIRST(), 1);
}

TEST_F(ArenasTest, ProgressIsSavedAnnouncedAndCleared) {
  auto& listener = Listen<IOnChangeArena>(The<DataArenaMM>().OnChangeArena);
  *The<DataArenaMM>().Get_ArenaSave(2) = {2, true, true, 44, 3};
  The<DataArenaMM>().Save_ArenaSave();
  EXPECT_EQ(listener.heard.size(), 1);
  Launch();
  EXPECT_THAT(*The<DataArenaMM>().Get_ArenaSave(2), testing::FieldsAre(2, true, true, 44, 3));

  The<DataArenaMM>().Clear();
  Launch();
  EXPECT_TRUE(The<DataArenaMM>().Get_ArenaSave(1)->isOpen);
  EXPECT_FALSE(The<DataArenaMM>().Get_ArenaSave(2)->isOpen);
}

TEST_F(ArenasTest, AnUnknownArenaHasNoRowRecordOrFee) {
  EXPECT_EQ(The<DataArenaMM>().Get_ArenaSave(99), nullptr);
  EXPECT_THROW(The<DataArenaMM>().Get_ArenaTable(99), KeyNotFoundError);
  EXPECT_THROW(The<DataArenaMM>().Get_Enter_Gem(99), MissingObjectError);
}

}  // namespace
}  // namespace game
