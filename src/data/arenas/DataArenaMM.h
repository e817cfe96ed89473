// The arenas: a design row for each, and the player's progress in it. A service of the run; callers
// change a record in place and then call Save_ArenaSave. The records are matched to the rows by number
// as they load (RowRecords.h), so that play sees exactly one for each row.
#pragma once

#include "data/Kinds.h"
#include "data/files/SaveFiles.h"
#include "data/savers/RowRecords.h"
#include "engine/picture/Sprite.h"
#include "framework/services/AbstractService.h"

namespace game {

struct ArenaSave {
  static constexpr std::string_view kRecordName = "ArenaSave";
  static void Fields(auto& self, auto&& field) {
    field("numberArena", self.numberArena);
    field("isOpen", self.isOpen);
    field("isComplete", self.isComplete);
    field("countCurrentCup", self.countCurrentCup);
    field("countWin", self.countWin);
  }

  int numberArena = 0;  // from 1
  bool isOpen = false;
  bool isComplete = false;
  int countCurrentCup = 0;
  int countWin = 0;
};

struct ArenaTable {
  int numberArena = 0;
  ArenaSave аrenaSaveBegin;  // its first letter is Cyrillic (U+0430), in the table file too
  int countCup_win = 0;
  int countCup_loss = 0;
  int countCup_max = 0;             // the cups that complete the arena
  int plusCup_forOpenArena = 0;     // the cups that open it, beyond those that open the one before
  int viewArena_whenOpenArena = 0;  // unless 0, its page is hidden until that arena is open
  Sprite sprite;
  int Enter_Gem = 0;
  int Win_lvlChest = -1;
  int Win_Key = 0;
  int Win_Gem = 0;
  TypeFraction mainTypeFraction = TypeFraction::not_;
};

struct IOnChangeArena : Observer<IOnChangeArena> {};

class DataArenaMM : public AbstractService<DataArenaMM>, public SaveFiles<ArenaSave> {
 public:
  explicit DataArenaMM(std::vector<ArenaTable> rows) : arenaTableS(std::move(rows)) {}

  const std::vector<ArenaTable> arenaTableS;
  ObserverList<IOnChangeArena> OnChangeArena;

  void InstallBindings() override;
  void OnCreate() override;

  const ArenaTable& Get_ArenaTable(int numberArena) const;
  const std::vector<ArenaTable>& Get_arenaTableS() const { return arenaTableS; }
  // Null for a number without a row.
  ArenaSave* Get_ArenaSave(int numberArena);
  // In row order.
  std::vector<ArenaSave>& Get_list_ArenaSave() { return records.inPlay; }

  // The first arena that is not complete; 1 when all are.
  int Get_numberArena_FIRST() const;
  // That arena is free, and so is every completed one.
  int Get_Enter_Gem(int numberArena);

  void Save_ArenaSave();
  // The records in play.
  std::vector<ArenaSave> Load() const { return LoadRecords().inPlay; }
  std::vector<ArenaSave> BeginArenaSave() const;
  // Also forgets the records of arenas that are gone.
  void Clear();

 private:
  std::vector<ArenaSave>& SavedContent() override { return records.inPlay; }
  RowRecords<ArenaSave> LoadRecords() const;

  std::map<int, const ArenaTable*> dict_numberArena_ArenaTable;
  RowRecords<ArenaSave> records;
};

}  // namespace game
