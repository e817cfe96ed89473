// The Ranks tab: the whole board of the player's league, scrolled to the player. Its rows are made ahead
// of the first visit, and again only when the cups or the league have changed.
#pragma once

#include "menu/leagues/RankBoard.h"

namespace game {

class M_WindRanks : public RankBoard, public IOnChangeDataMain {
 public:
  Template playerRowTemplate;
  Ref<Image> imageIcon2;

  void TryUpdateAll();
  void SetPosVisual();

  void OnEnable() override { Observe(dataMainManager->OnChangeDataMain); }
  void OnStart() override;
  void Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&, const DataMainValue&) override;

 private:
  void OnOpenWind() override;
  void AddRows();

  int currentThisCup = -100;
  int currentLiga = 0;
  int playerPlace = 0;
  Ref<M_RankOne> GOB_PL;
};

}  // namespace game
