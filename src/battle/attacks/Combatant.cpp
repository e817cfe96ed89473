/*
 * Keeps the side, level, card and cell that a fighter is bound to, and turns raw stats into the
 * damage and hit interval of its blows. Bind has to come first, since the law checks, the damage
 * bookings and the card lookups rest on what it stores.
 */
#include "battle/attacks/Combatant.h"

#include "match/board/CellOne.h"
#include "match/flow/GameSettingMM.h"

namespace game {

bool Combatant::HoldsLaw(TypeLaw law) const { return gameSettingMM->HoldsLaw(isMy, law); }

void Combatant::Iam_hitOtherUnit(float damage11, float hpOpponent) {
  cellOneActiv->COUNT_DAMAGE_PAST_FIGHT += std::min(hpOpponent, damage11);
}

void Combatant::Bind(bool isMy1, int nLevel1, TypeCard typeCard1, CellOne& cellOne1) {
  cellOneActiv = cellOne1;
  isMy = isMy1;
  nLevel = nLevel1;
  typeCard = typeCard1;
  cardTable = &cardSaver->Get_CardTable(typeCard1);
}

void Combatant::Wear(const SharedMaterial& material) {
  for (const auto* renderers : {&myMeshRendererS, &mySkinnedMeshRendererS}) {
    for (const Ref<MeshRenderer>& renderer : *renderers) renderer->SetMaterial(material);
  }
}

void Combatant::SetHitRate(float hitsPerSecond) {
  // At 2 hits a second and a speedGameX of 2, this gives 0.25 seconds between hits.
  betweenHit = 1 / hitsPerSecond / GameSettingMM::speedGameX;
}

void Combatant::SharpenBlades() {
  constexpr float kSharpBlades = 1.3f;
  // Multiplies in place, so damage has to be set afresh before each call, or the bonus compounds:
  // 30 becomes 39, then 50.7.
  if (HoldsLaw(TypeLaw::All_SharpBlades)) damage *= kSharpBlades;
}

}  // namespace game
