// The window of a law stage. It offers three laws that the player does not hold yet, and closes itself
// once one of them is adopted.
#pragma once

#include "data/savers/LawSaver.h"
#include "engine/ui/widgets/Image.h"
#include "match/windows/RerollWind.h"

namespace game {

class CellMM;

// One law on offer. It stands on the node of its button, below the window.
class LawOne : public Component {
 public:
  Ref<Image> border, iconImage;
  Ref<Text> textTitle, textDiscrip;
  TypeLaw typeLawACTIV = TypeLaw::not_;

  void SetLaw(TypeLaw typeLaw);
  void ButClick();

  void OnCreate() override;

 private:
  Inject<LawSaver> lawSaver{this};
};

class WindLaw : public RerollWind {
 public:
  std::vector<Ref<LawOne>> lawOneS;

  void SetRandLaw();
  void UserClickLaw(TypeLaw typeLawActiv);
  void User_All_Exploration() {}

 private:
  void DrawOffer() override { SetRandLaw(); }
  bool IsWelcome(TypeLaw law) const;
  void HandOutGifts(TypeLaw law);

  Inject<CellMM> cellMM{this};
  // On offer now.
  std::vector<TypeLaw> listTypeLaw_BUF;
};

}  // namespace game
