// One small icon of the match display: the law that a side holds at a given place of its list, or
// nothing. The match settings find all of them and refresh them together.
#pragma once

#include "data/savers/LawSaver.h"
#include "engine/ui/widgets/Image.h"
#include "match/flow/GameSettingMM.h"

namespace game {

class LawMiniOne : public Component {
 public:
  bool isMy = true;
  int index = 0;
  // The icon lies below the border, and hides with it.
  Ref<Image> border, iconImage;
  TypeLaw typeLawACTIV = TypeLaw::not_;

  void SetLaw() {
    const std::vector<TypeLaw>& laws = gameSettingMM->LawsOf(isMy);
    const bool isHeld = index < std::ssize(laws);
    border->node().SetActive(isHeld);
    if (!isHeld) return;
    typeLawACTIV = At(laws, index);
    const LawTable& law = lawSaver->Get_LawTable(typeLawACTIV);
    border->color = law.colorBorder;
    iconImage->sprite = law.icon;
  }

 private:
  Inject<GameSettingMM> gameSettingMM{this};
  Inject<LawSaver> lawSaver{this};
};

}  // namespace game
