// The experience bar: a level for every hundred points, and the way to the next in per cent. It shows
// the value it finds when it is created, and moves only when the post-match director asks.
#pragma once

#include "data/progress/IDataMainManager.h"
#include "framework/services/AbstractBehaviour.h"
#include "menu/common/Showing.h"

namespace game {

class M_Experience : public AbstractBehaviour {
 public:
  struct Split {
    int level, percent;
  };

  Ref<Slider> mainSlider, newCardSlider;
  Ref<Text> text_lvlExperience, text_begunok;
  Ref<Node> gob_begunok, gob_newCardSlider;
  // The points at which a new card comes: their per cent, and their level.
  std::vector<int> dopCard, dopCard_lvl;

  static Split Get_lvl_procent(int All);
  // True when the level rose or a new card's point was passed.
  bool UpdateExperience(float dur, int fromExperience);
  void SetNewCard(int lvlExper, int procentNOW);

  void OnCreate() override { Show(Get_lvl_procent(Experience())); }

 private:
  int Experience() const { return dataMainManager->Get<int>(DataMainPeremen::Meta_Experience); }
  void Show(Split split);
  bool PassesNewCard(Split from, Split to) const;

  Inject<IDataMainManager> dataMainManager{this};
};

}  // namespace game
