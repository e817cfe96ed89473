// The window that lists what the arena in view pays: for each win, and for completing it. It has a play
// button of its own.
#pragma once

#include "menu/entry/M_but_PVP.h"

namespace game {

class M_WindInfoArena : public WindStd {
 public:
  std::array<Ref<Text>, 2> textTitles;
  Ref<Image> imageMain;
  ArenaLooks gobMaps, gobInfos;
  Ref<Text> text_reward_gem, text_reward_hamer, text_reward_key, text_reward_cup, text_reward_experience;
  Ref<Node> gob_reward_Cup;
  Ref<Image> img_reward_chest;
  Ref<Node> gobrewardArena;
  Ref<Text> text_rewardArena_gem, text_rewardArena_hamer;
  Ref<Image> img_rewardArena_chest;

  void UpdateInfo();

  void OnCreate() override { m_but_PVP = node().GetBelow<M_but_PVP>(); }

 private:
  void OnOpenWind() override { UpdateInfo(); }
  void ShowWinRewards(const ArenaTable& row, bool isComplete);
  void ShowCompletionRewards(const ArenaTable& row, bool isComplete);

  Inject<M_ArenaMM> m_AranaMM{this};
  Inject<DataArenaMM> dataArenaMM{this};
  Inject<DataChestMM> dataChestMM{this};
  Ref<M_but_PVP> m_but_PVP;
};

}  // namespace game
