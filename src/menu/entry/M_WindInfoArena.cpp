/*
 * Fills the window anew each time it opens, from the arena page in view. The arena's table row
 * gives the amounts and its saved record tells whether it is complete, which decides what is still
 * on offer.
 */
#include "menu/entry/M_WindInfoArena.h"

namespace game {

void M_WindInfoArena::UpdateInfo() {
  const int indexArena = m_AranaMM->indexArenaCurent;
  // The button also remembers this arena for its later refreshes.
  m_but_PVP->UpdateButton(indexArena);
  // The index counts from 0 and titles from 1, so index 0 is titled as arena 1.
  for (const Ref<Text>& title : textTitles) title->SetText(ArenaTitle(indexArena + 1));

  const ArenaTable& row = dataArenaMM->Get_ArenaTable(m_AranaMM->Get_MArenaCurent().nomerArena);
  const bool isComplete = RecordOf(*dataArenaMM, row.numberArena).isComplete;
  ShowWinRewards(row, isComplete);
  ShowCompletionRewards(row, isComplete);
  imageMain->sprite = row.sprite;
  ShowLookOf(indexArena, gobMaps);
  ShowLookOf(indexArena, gobInfos);
}

void M_WindInfoArena::ShowWinRewards(const ArenaTable& row, bool isComplete) {
  ShowNumber(*text_reward_gem, row.Win_Gem);
  ShowNumber(*text_reward_hamer, HammersForWin(row));
  ShowNumber(*text_reward_key, row.Win_Key);
  // A completed arena pays no more cups, so the group is hidden; its number is still written.
  gob_reward_Cup->SetActive(!isComplete);
  ShowNumber(*text_reward_cup, row.countCup_win);
  ShowNumber(*text_reward_experience, ExperienceForWin(isComplete));
  img_reward_chest->sprite = dataChestMM->Get_ChestTable(row.Win_lvlChest).sprite;
}

void M_WindInfoArena::ShowCompletionRewards(const ArenaTable& row, bool isComplete) {
  // Completion pays once, so the whole block goes when the arena is complete.
  gobrewardArena->SetActive(!isComplete);
  ShowNumber(*text_rewardArena_gem, GemsForCompletion(row));
  ShowNumber(*text_rewardArena_hamer, HammersForCompletion(row));
  img_rewardArena_chest->sprite = dataChestMM->Get_ChestTable(ChestForCompletion(row)).sprite;
}

}  // namespace game
