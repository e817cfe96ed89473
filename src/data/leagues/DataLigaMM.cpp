/*
 * Finds the league for a cup count, and makes, keeps and saves the ranking board. The index by
 * level that `InstallBindings` builds must exist before a board is drawn, since the board's cup
 * range comes from there. A drawn board replaces the kept one only through the vector overload of
 * `Set_LiderBoard`, which also writes it.
 */
#include "data/leagues/DataLigaMM.h"

#include <algorithm>

#include "data/files/SaveVersion.h"
#include "framework/utilities/Rand.h"

namespace game {
namespace {

constexpr int kFewestRows = 200;
constexpr int kRowLimit = 300;
// A board reaches this many cups down into the league below.
constexpr int kCupOverlap = 5;

// The first leagues have smaller boards and fewer avatars: what each divides the full number by.
constexpr std::array kRowDivisors{3, 2};
constexpr std::array kAvatarDivisors{5, 4, 3, 2};

// The division drops the remainder: 250 rows become 83 in league 1 and 125 in league 2, and stay
// 250 from league 3 on.
int ShareOfLeague(int full, std::span<const int> divisors, int lvlLiga) {
  return lvlLiga >= 1 && lvlLiga <= std::ssize(divisors) ? full / divisors[lvlLiga - 1] : full;
}

}  // namespace

void DataLigaMM::InstallBindings() {
  AbstractService::InstallBindings();
  for (const LigaTable& row : ligaTableS) AddUnique(dict_lvlLiga_LigaTable, row.lvlLiga, &row);
}

// After every store is installed, and before the progress store marks the version as current.
void DataLigaMM::OnCreate() {
  if (IsSaveVersionCurrent()) {
    list_LiderSave = Load();
  } else {
    Save_ChestSave();
  }
}

const LigaTable& DataLigaMM::Get_LigaTable(int lvlLiga) const {
  return *Lookup(dict_lvlLiga_LigaTable, lvlLiga);
}

const LigaTable* DataLigaMM::Get_LigaTable_fromCup(int countCup) const {
  const LigaTable* league = nullptr;
  // Levels come in rising order, so `maxCup` must rise with them. With limits 100 and 200, a count
  // of 100 passes the first league and stops at the second; 500 keeps the last.
  for (const auto& [level, row] : dict_lvlLiga_LigaTable) {
    if (level < 1 || level > kHighestLevel) continue;
    league = row;
    if (countCup < row->maxCup) break;
  }
  return league;
}

void DataLigaMM::Set_LiderBoard(int lvlLiga) { Set_LiderBoard(Draw_LiderBoard(lvlLiga)); }

std::vector<LiderSave> DataLigaMM::Draw_LiderBoard(int lvlLiga) const {
  std::vector<LiderSave> board;
  const int top = Get_LigaTable(lvlLiga).maxCup;
  // With a league below that ends at 100, the board starts at 95.
  const int bottom = lvlLiga <= 1 ? 0 : Get_LigaTable(lvlLiga - 1).maxCup - kCupOverlap;
  const int rowCount = ShareOfLeague(Rand::Int(kFewestRows, kRowLimit), kRowDivisors, lvlLiga);
  const int avatarCount = ShareOfLeague(std::ssize(configMM->spriteAvatarS), kAvatarDivisors, lvlLiga);
  const std::vector<std::string> names = SplitNicknames(configMM->NickS);

  std::vector<int> used;
  // Each pass uses up one index, so the nickname list needs at least `rowCount` names.
  while (std::ssize(used) < rowCount) {
    used.push_back(Rand::Int_without(std::ssize(names), used));
    board.push_back({.indexImg = Rand::Int(avatarCount),
                     .nameUser = names[used.back()],
                     .countCup = Rand::Int(bottom, top)});
  }
  std::ranges::sort(board, std::greater{}, &LiderSave::countCup);
  return board;
}

void DataLigaMM::Set_LiderBoard(std::vector<LiderSave> board) {
  list_LiderSave = std::move(board);
  Save_ChestSave();
}

void DataLigaMM::Save_ChestSave() { WriteFiles(list_LiderSave); }

std::vector<LiderSave> DataLigaMM::Load() const { return ReadFiles().value_or(std::vector<LiderSave>{}); }

}  // namespace game
