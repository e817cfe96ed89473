#include "match/board/HodCell_Build.h"

#include "battle/buildings/BuildOne.h"
#include "battle/buildings/HodBuildCC.h"
#include "data/savers/BuildSaver.h"
#include "engine/base/Format.h"
#include "engine/flow/Waits.h"
#include "engine/tween/Tweens.h"
#include "framework/overlays/fly/FlyElems.h"
#include "framework/utilities/Rand.h"
#include "match/flow/GameSettingMM.h"

namespace game {

constexpr float kWorkStepTime = 0.3f;
constexpr float kBoostFactor = 1.02f;
constexpr float kDamagePerMangledUnit = 2;

void HodCell_Build::Enter(TypeCard typeCard) {
  TakeCard(typeCard);
  nLevel = 1;
  if (cardTableActiv->isTower) AddLevelsAttack();
  SetBuild();
}

void HodCell_Build::SetBuild() {
  const Template& model = buildSaver->Get_BuildTable(cardTableActiv->typeBuild).buildTemplate;
  buildOneActiv = Instantiate(model, cellOne->node(), cellOne->Get_pos3()).Get<BuildOne>();
  buildOneActiv->Init(cellOne->isMy, nLevel, typeCardActiv, *cellOne);
  PopUp(buildOneActiv->node());
  cellOne->Sparkle();
}

void HodCell_Build::Exit() {
  if (buildOneActiv) buildOneActiv->node().Destroy();
  buildOneActiv = nullptr;
}

void HodCell_Build::PlusLvL() {
  if (!RiseOneLevel()) return;
  buildOneActiv->SetLvL(nLevel);
  PopUp(buildOneActiv->node());
  cellOne->Sparkle();
  if (cardTableActiv->isTower) AddLevelsAttack();
}

bool HodCell_Build::TakesUpgrade(TypeBetter upgrade) const {
  // The player is kept from paying for stats that the building does not use.
  const bool usesCellStats = cardTableActiv->isTower && typeCardActiv != TypeCard::Orc_Tower_DemonsAltar;
  if (upgrade == TypeBetter::Greed_Better_OverInvest && cellOne->isMy && !usesCellStats) return false;
  return HodCell_Occupied::TakesUpgrade(upgrade);
}

void HodCell_Build::RecoveryAfterBattle() {
  buildOneActiv->hodBuildCC->SwitchHod<HodBuild_Begin>();
  Node& building = buildOneActiv->node();
  building.SetParent(cellOne->node());
  building.SetLocalScale(kOne);
  tween::LocalMove(building, kZero, kMoveTime);
}

Task HodCell_Build::JobCell(CancellationToken token) {
  switch (cardTableActiv->typeBuild) {
    using enum TypeBuild;
    case Human_Castle:
    case Elf_Base_Treant:
    case Orc_Base_Pagoda:
    case Greed_Base_Palace:
    case Greed_Build_Vault: return JobCell_PlusGold(token);
    case Human_Barrack: return JobCell_PlusUnit(token);
    case Human_Blacksmith: return JobCell_PlusDamage(token);
    case Elf_Build_Forest: return JobCell_PlusHP(token);
    case Greed_Build_Beacon: return JobCell_PlusSpeedHit(token);
    case Orc_Tower_Mangler: return JobCell_Mangler(token);
    case Human_Tower:
    case Elf_Tower_Orchard:
    case Elf_Build_Mycelium:
    case Orc_Build_Cemetery:
    case Orc_Tower_DemonsAltar:
    case Greed_Tower_Dispenser: return {};
    default: throw OutOfRangeError("typeBuild");
  }
}

Task HodCell_Build::Work(CancellationToken token, std::function<void()> step) {
  for (int steps = nLevel + gameSettingMM->IsOverworked(cellOne->isMy); steps > 0; --steps) {
    buildOneActiv->DoEmission(kWorkStepTime);
    step();
    co_await Delay(kWorkStepTime, token);
  }
}

Task HodCell_Build::JobCell_PlusGold(CancellationToken token) {
  return Work(token, [this] { cellOne->EarnGold(cardTableActiv->stat_plusGold); });
}

Task HodCell_Build::JobCell_PlusUnit(CancellationToken token) {
  TargetNeighbouringUnits();
  return Work(token, [this] {
    if (listCellOne_BUF.empty()) return;
    CellOne& group = *Rand::List(listCellOne_BUF);
    group.Announce(TypeUIFly::UnitText, gameSettingMM->IsPopulated(cellOne->isMy) ? "+2" : "+1",
                   cellOne->isMy);
    group.PlusUnit(1);
  });
}

Task HodCell_Build::JobCell_PlusDamage(CancellationToken token) {
  TargetNeighbouringUnitsAndTowers();
  std::erase_if(listCellOne_BUF, [](const Ref<CellOne>& cell) {
    return cell->Get_cardTableActiv().typeCard == TypeCard::Orc_Tower_DemonsAltar;
  });
  return BoostTargets(token, &CellOne::statCurent_Damage, TypeUIFly::DamageText);
}

Task HodCell_Build::JobCell_PlusHP(CancellationToken token) {
  TargetNeighbouringUnits();
  return BoostTargets(token, &CellOne::statCurent_HP, TypeUIFly::HPText);
}

Task HodCell_Build::JobCell_PlusSpeedHit(CancellationToken token) {
  TargetNeighbouringUnitsAndTowers();
  return BoostTargets(token, &CellOne::statCurent_HitsSecond, TypeUIFly::SpeedAttackText);
}

Task HodCell_Build::BoostTargets(CancellationToken token, float CellOne::*stat, TypeUIFly shownAs) {
  return Work(token, [=, this] {
    for (const Ref<CellOne>& target : listCellOne_BUF) {
      target->Announce(shownAs, "+2%", cellOne->isMy);
      (*target).*stat *= kBoostFactor;
      target->ChangeStat();
    }
  });
}

Task HodCell_Build::JobCell_Mangler(CancellationToken token) {
  return Work(token, [this] {
    // Anew each time: the last step may have eaten a group's last unit.
    TargetNeighbouringUnits();
    if (listCellOne_BUF.empty()) return;
    CellOne& victim = *Rand::List(listCellOne_BUF);
    victim.Announce(TypeUIFly::MinusUnitText, "-1", cellOne->isMy);
    victim.MinusUnit(1);
    cellOne->Announce(TypeUIFly::DamageText, Format("+{0}", kDamagePerMangledUnit));
    cellOne->statCurent_Damage += kDamagePerMangledUnit;
    cellOne->ChangeStat();
  });
}

void HodCell_Build::TargetNeighbouringUnits() {
  listCellOne_BUF.clear();
  for (const Ref<CellOne>& neighbour : cellOne->friendS) {
    if (neighbour->Get_cardTableActiv().isUnit) listCellOne_BUF.push_back(neighbour);
  }
}

// A card that makes both units and a tower is boosted for each.
void HodCell_Build::TargetNeighbouringUnitsAndTowers() {
  listCellOne_BUF.clear();
  for (const Ref<CellOne>& neighbour : cellOne->friendS) {
    const CardTable& card = neighbour->Get_cardTableActiv();
    if (card.isUnit) listCellOne_BUF.push_back(neighbour);
    if (card.isTower) listCellOne_BUF.push_back(neighbour);
  }
}

}  // namespace game
