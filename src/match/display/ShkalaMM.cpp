/*
 * Places the strip of stage marks by moving its left end. Init must run before the first
 * ShowShkala or SetTurn, since it measures the half canvas width from which each position is
 * computed.
 */
#include "match/display/ShkalaMM.h"

#include "data/savers/FractionSaver.h"
#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "match/flow/GameSettingMM.h"

namespace game {

constexpr float kSlideTime = 0.5f;

void ShkalaMM::Init() {
  widthHalfCanvas = node().GetBelow<Canvas>().Size().x / 2;
  for (std::size_t stage = 0; stage < ShkalaOneS.size(); ++stage) {
    ShkalaOne& mark = *ShkalaOneS[stage];
    if (mark.typeShkalaOne != TypeShkalaOne::Card) continue;
    mark.imageCard->color =
        fractionSaver->Get_FractionTable(At(gameSettingMM->allTypeEtapS_Fraction, stage)).colorLight;
  }
}

void ShkalaMM::ShowShkala() {
  ShowOverlay();
  SetTurn(0, false);
}

void ShkalaMM::SetTurn(int nEtap012, bool isAnim) {
  textTurn->SetText(Format("Turn {0}", nEtap012 + 1));
  // On a canvas 800 wide, stage 0 puts the strip at 387.5 and stage 2 at 307.5.
  const float x = widthHalfCanvas - kFirstMarkOffset - kMarkSpacing * static_cast<float>(nEtap012);
  // A slide still running would otherwise pull the strip away from its new place.
  tween::Kill(*RT_line);
  if (isAnim) {
    tween::AnchoredMoveX(*RT_line, x, kSlideTime);
  } else {
    RT_line->SetAnchoredPosition({x, RT_line->AnchoredPosition().y});
  }
}

}  // namespace game
