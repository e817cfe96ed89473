// The short board after a win. It is sent the cups from before the match, lets a copy of the player's row
// glide from the old place to the new one, and closes itself.
#pragma once

#include "menu/leagues/RankBoard.h"

namespace game {

class M_ActMM;

class M_WindRanksMini : public RankBoard {
 public:
  // Floats above the list.
  Ref<M_RankOne> mir_RankOneMy;

  void UpdateParam(int countCupFrom, int) override { TryUpdateAll(countCupFrom); }
  void TryUpdateAll(int countCup_From);
  // The first row with at most that many cups, or else the last.
  int Get_indexPL(int countCup) const;

 private:
  void Glide(Ref<Node> oldRow, Ref<Node> newRow);
  void Follow(const Node& oldRow, const Node& newRow, float share);
  void CloseSoon();
  const std::vector<LiderSave>& Board() const;

  Inject<M_ActMM> m_ActMM{this};
};

}  // namespace game
