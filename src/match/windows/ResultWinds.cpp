/*
 * Fills the rows of a win or loss window from the table of the current arena, then lets them pop
 * in one after another. Each window writes its texts first and passes its rows to Reveal in the
 * order in which they should appear. Reveal is started without being awaited, so OnOpenWind
 * returns before the rows have appeared.
 */
#include "match/windows/ResultWinds.h"

#include "data/arenas/DataArenaMM.h"
#include "data/chests/DataChestMM.h"
#include "data/config/ConfigMM.h"
#include "data/progress/IDataMainManager.h"
#include "engine/base/Format.h"
#include "engine/flow/Waits.h"
#include "match/windows/PopIn.h"

namespace game {

constexpr float kRowInterval = 0.3f;
constexpr int kWinExperience = 20, kLossExperience = 10;
// A loss brings a third of the keys, rounded up.
constexpr int kLossKeyDivisor = 3;

const ArenaTable& ResultWind::Arena() const {
  return dataArenaMM->Get_ArenaTable(dataMainManager->Get<int>(DataMainPeremen::GAME_numberArena));
}

int ResultWind::Experience(int full) const {
  // An arena without a record counts as not completed and gives the full amount; a completed one
  // turns 20 into 10.
  const ArenaSave* record = dataArenaMM->Get_ArenaSave(Arena().numberArena);
  return record && record->isComplete ? full / 2 : full;
}

Task ResultWind::Reveal(std::vector<Ref<UI_winRewardOne>> rows) {
  // All rows are hidden before the first wait, or the later ones would stand in view until their
  // turn. With 0.3 seconds before each row, the sixth starts at 1.8.
  for (const Ref<UI_winRewardOne>& row : rows) row->myCont->SetActive(false);
  for (const Ref<UI_winRewardOne>& row : rows) {
    co_await Delay(kRowInterval);
    PopIn(*row->myCont);
  }
}

void UI_WindLoss2::OnOpenWind() {
  const ArenaTable& arena = Arena();
  winRewardOne_exes->myText->SetText(Format("{0}", Experience(kLossExperience)));
  // Adding 2 before the whole-number division rounds up: 10 keys give 12 / 3 = 4, and 9 give 11 /
  // 3 = 3.
  winRewardOne_key->myText->SetText(Format("{0}", (arena.Win_Key + kLossKeyDivisor - 1) / kLossKeyDivisor));
  winRewardOne_cup->myText->SetText(Format("-{0}", arena.countCup_loss));
  Reveal({winRewardOne_exes, winRewardOne_key, winRewardOne_cup}).Forget();
}

void UI_WindWin2::OnOpenWind() {
  const ArenaTable& arena = Arena();
  winRewardOne_gem->myText->SetText(Format("{0}", arena.Win_Gem));
  winRewardOne_hamer->myText->SetText(Format("{0}", arena.Win_Gem * ConfigMM::X_gemToHamer));
  winRewardOne_key->myText->SetText(Format("{0}", arena.Win_Key));
  winRewardOne_exes->myText->SetText(Format("{0}", Experience(kWinExperience)));
  winRewardOne_cup->myText->SetText(Format("{0}", arena.countCup_win));
  ShowChest(arena.Win_lvlChest);
  Reveal({winRewardOne_gem, winRewardOne_hamer, winRewardOne_key, winRewardOne_exes, winRewardOne_cup,
          winRewardOne_chest})
      .Forget();
}

void UI_WindWin2::ShowChest(int lvlChest) {
  winRewardOne_chest->myImage->sprite = dataChestMM->Get_ChestTable(lvlChest).sprite;
  // The note and its text appear only when no chest place is empty.
  const bool hasNoPlace = !dataChestMM->IS_haveEmptyPlace();
  winRewardOne_chest->myContText->SetActive(hasNoPlace);
  winRewardOne_chest->myText->node().SetActive(hasNoPlace);
}

}  // namespace game
