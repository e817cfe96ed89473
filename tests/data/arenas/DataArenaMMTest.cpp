/*
 * Checks the arena store in a launched game: fees by progress, saving and clearing, unknown
 * numbers, and stored records that do not match the table's rows. Tests change records in place
 * through what the store hands out, then read them back in the same run or after `Launch`, which
 * keeps the files. A change to `tables` goes before `Reinstall`, which empties them.
 */
#include "data/StoresTest.h"
#include "support/StoredRecords.h"

namespace game {
namespace {

using ArenasTest = StoresTest;

TEST_F(ArenasTest, TheFirstUnfinishedArenaAndTheFinishedOnesAreFree) {
  // Ten times the number shows whose fee came back, and leaves 0 to mean free.
  for (ArenaTable& row : tables.arenas) row.Enter_Gem = 10 * row.numberArena;
  Reinstall();
  DataArenaMM& arenas = The<DataArenaMM>();
  const auto fees = [&] {
    return std::array{arenas.Get_Enter_Gem(1), arenas.Get_Enter_Gem(2), arenas.Get_Enter_Gem(3),
                      arenas.Get_Enter_Gem(4)};
  };
  EXPECT_EQ(fees(), (std::array{0, 20, 30, 40}));

  // Arena 2 is now the first unfinished, so 1 and 3 are free as finished, 2 as the next, and 4
  // still costs its 40.
  arenas.Get_ArenaSave(1)->isComplete = arenas.Get_ArenaSave(3)->isComplete = true;
  EXPECT_EQ(arenas.Get_numberArena_FIRST(), 2);
  EXPECT_EQ(fees(), (std::array{0, 0, 0, 40}));

  // With none unfinished, the answer falls back to arena 1.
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

  // No save follows, so clearing must reach the files by itself.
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

// A folder from a version with another last arena: one that this version does not know, unfinished and
// first in the file, and none for this version's last.
TEST_F(ArenasTest, TheRecordsInPlayAreThoseOfTheRows) {
  using testing::FieldsAre;
  std::vector<ArenaSave> stored = The<DataArenaMM>().Get_list_ArenaSave();
  for (ArenaSave& record : stored) record.isComplete = record.isOpen = true;
  stored.back() = {99, true, false, 5, 2};
  // Rows 1 to 4, for example, would be stored as 99, 1, 2, 3.
  std::ranges::rotate(stored, stored.end() - 1);
  StoreRecords(files(), stored);

  Launch();
  DataArenaMM& arenas = The<DataArenaMM>();
  std::vector<int> numbers;
  for (const ArenaSave& record : arenas.Get_list_ArenaSave()) numbers.push_back(record.numberArena);
  std::vector<int> rows;
  for (const ArenaTable& row : arenas.Get_arenaTableS()) rows.push_back(row.numberArena);
  EXPECT_EQ(numbers, rows);
  EXPECT_EQ(arenas.Get_ArenaSave(99), nullptr);
  EXPECT_FALSE(arenas.Get_ArenaSave(rows.back())->isOpen) << "it begins";
  EXPECT_EQ(arenas.Get_numberArena_FIRST(), rows.back());

  arenas.Save_ArenaSave();
  // The unknown record outlives a save, behind the known ones.
  EXPECT_THAT(StoredRecords<ArenaSave>(files()).back(), FieldsAre(99, true, false, 5, 2));
}

}  // namespace
}  // namespace game
