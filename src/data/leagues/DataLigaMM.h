// The leagues, and the board of made-up players that the player is ranked among. A service of the
// run; the board stays as it is until the menu asks for a new one.
#pragma once

#include "data/config/ConfigMM.h"
#include "data/files/SaveFiles.h"

namespace game {

struct LiderSave {
  static constexpr std::string_view kRecordName = "LiderSave";
  static void Fields(auto& self, auto&& field) {
    field("isPL", self.isPL);
    field("indexImg", self.indexImg);
    field("nameUser", self.nameUser);
    field("countCup", self.countCup);
  }

  bool isPL = false;  // the player's own row, which the menu adds when it draws the board
  int indexImg = 0;
  std::string nameUser;
  int countCup = 0;
};

struct LigaTable {
  int lvlLiga = 0;  // from 1
  Sprite sprite;
  int maxCup = 0;  // where the next league begins
  std::string nameLiga;
};

class DataLigaMM : public AbstractService<DataLigaMM>, public SaveFiles<LiderSave> {
 public:
  // No cup count leads to a league above this one.
  static constexpr int kHighestLevel = 29;

  explicit DataLigaMM(std::vector<LigaTable> rows) : ligaTableS(std::move(rows)) {}

  const std::vector<LigaTable> ligaTableS;

  void InstallBindings() override;
  void OnCreate() override;

  const LigaTable& Get_LigaTable(int lvlLiga) const;
  // The lowest league that ends above the count, else the highest; null without leagues.
  const LigaTable* Get_LigaTable_fromCup(int countCup) const;
  const std::vector<LigaTable>& Get_ligaTableS() const { return ligaTableS; }

  // Most cups first.
  std::vector<LiderSave>& Get_listLiderSave() { return list_LiderSave; }
  // Makes up a new board for a league, and saves it.
  void Set_LiderBoard(int lvlLiga);
  // Makes up a new board for a league and changes nothing, so that a booking can draw it before its first
  // change and store it with Set_LiderBoard.
  std::vector<LiderSave> Draw_LiderBoard(int lvlLiga) const;
  void Set_LiderBoard(std::vector<LiderSave> board);

  // Writes the board.
  void Save_ChestSave();
  std::vector<LiderSave> Load() const;

 private:
  std::vector<LiderSave>& SavedContent() override { return list_LiderSave; }

  Inject<ConfigMM> configMM{this};
  std::map<int, const LigaTable*> dict_lvlLiga_LigaTable;
  std::vector<LiderSave> list_LiderSave;
};

}  // namespace game
