#include "match/board/HodCell_Unit.h"

#include "battle/formations/PosMM.h"
#include "battle/units/UnitOne.h"
#include "data/savers/UnitSaver.h"
#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/overlays/fly/FlyElems.h"

namespace game {

namespace {

constexpr int kProcreatedUnits = 9;
// A hair under 15, so that a round sum pays for its mercenary.
constexpr float kGoldPerMercenary = 14.99f;

// Half turned towards the player.
Quat RestingRotation() { return Euler(0, 0, 146.78f); }

// The upgrades that stay on a group and work in battle.
bool IsEquipment(TypeBetter upgrade) {
  using enum TypeBetter;
  return upgrade == Human_SteelCoat || upgrade == Elf_Better_PoisonVial || upgrade == Orc_Better_Carnage ||
         upgrade == Orc_Better_Vampirism || upgrade == Greed_Better_MidasTouch;
}

}  // namespace

void HodCell_Unit::Enter(TypeCard typeCard) {
  TakeCard(typeCard);
  nLevel = 1;
  AddLevelsUnitsAndStats();
  JobCell({}).Forget();
}

void HodCell_Unit::SetNextLevel() {
  if (!RiseOneLevel()) return;
  AddLevelsUnitsAndStats();
  for (const Ref<UnitOne>& unit : listUnitOne) unit->SetNewLevel(nLevel);
}

void HodCell_Unit::AddLevelsUnitsAndStats() {
  cellOne->PlusUnit(At(cardTableActiv->stat_countUnit, nLevel - 1));
  cellOne->statCurent_HP += At(cardTableActiv->stat_hp, nLevel - 1);
  AddLevelsAttack();
}

void HodCell_Unit::SetUnit() {
  const int count = cellOne->Stat_countUnit;
  if (std::ssize(listUnitOne) == count) return;
  DismissUnitsBeyond(count);

  const auto& offsets = posMM->GetListPos(count);
  const float figure = posMM->FigureScale(count);
  const auto placeOf = [&](int i) { return cellOne->Get_pos3() + Vec3(At(offsets, i), 0); };
  const int present = static_cast<int>(listUnitOne.size());
  for (int i = 0; i < present; ++i) {
    tween::Move(listUnitOne[i]->node(), placeOf(i), kMoveTime);
    listUnitOne[i]->FitFigure(figure, kMoveTime);
  }
  for (int i = present; i < count; ++i) AddUnit(placeOf(i)).FitFigure(figure);
  if (count > present) cellOne->Sparkle();
}

UnitOne& HodCell_Unit::AddUnit(const Vec3& place) {
  const Template& figure = unitSaver->Get_UnitTable(cardTableActiv->typeUnit).unitTemplate;
  UnitOne& unit = Instantiate(figure, cellOne->node(), place, RestingRotation()).Get<UnitOne>();
  unit.Init(cellOne->isMy, nLevel, typeCardActiv, *cellOne);
  listUnitOne.emplace_back(unit);
  PopUp(unit.node());
  return unit;
}

void HodCell_Unit::DismissUnitsBeyond(int count) {
  for (; std::ssize(listUnitOne) > count; listUnitOne.pop_back()) listUnitOne.back()->node().Destroy();
}

bool HodCell_Unit::TakesUpgrade(TypeBetter upgrade) const {
  if (IsEquipment(upgrade)) {
    return typeCardActiv != TypeCard::Elf_Unit_Horse &&
           !std::ranges::count(cellOne->statCurent_listTypeBetter, upgrade);
  }
  return upgrade == TypeBetter::Elf_Better_Procreate || HodCell_Occupied::TakesUpgrade(upgrade);
}

void HodCell_Unit::ApplyUpgrade(TypeBetter upgrade) {
  if (IsEquipment(upgrade)) {
    cellOne->AddNewBetter(upgrade);
    cellOne->Sparkle();
  } else if (upgrade == TypeBetter::Elf_Better_Procreate) {
    cellOne->PlusUnit(kProcreatedUnits);
  } else {
    HodCell_Occupied::ApplyUpgrade(upgrade);
  }
}

Task HodCell_Unit::DO_OverInvest() {
  co_await HodCell_Occupied::DO_OverInvest();
  Invest(&CellOne::statCurent_HP, TypeUIFly::HPText);
}

Task HodCell_Unit::JobCell(CancellationToken) {
  if (typeCardActiv == TypeCard::Greed_Unit_Mercenary) FollowGold();
  return {};
}

void HodCell_Unit::FollowGold() {
  const float gold = cellOne->isMy ? static_cast<float>(dataMainManager->Get<int>(DataMainPeremen::Game_Gold))
                                   : dataMainManager->Get<float>(DataMainPeremen::Game_Gold_enemy);
  const int missing = TruncateToInt(std::floor(gold / kGoldPerMercenary)) + 1 - cellOne->Stat_countUnit;
  if (missing > 0) {
    cellOne->Announce(TypeUIFly::UnitText, Format("+{0}", missing));
    cellOne->PlusUnit(missing);
  } else if (missing < 0) {
    cellOne->Announce(TypeUIFly::MinusUnitText, Format("-{0}", -missing));
    cellOne->MinusUnit(-missing);
  }
}

void HodCell_Unit::RecoveryAfterBattle() {
  const auto& offsets = posMM->GetListPos(static_cast<int>(listUnitOne.size()));
  const float figure = posMM->FigureScale(static_cast<int>(listUnitOne.size()));
  for (std::size_t i = 0; i < listUnitOne.size(); ++i) {
    UnitOne& unit = *listUnitOne[i];
    const bool hasSurvived = unit.isAlive;
    unit.RecoveryAfterBattle();
    unit.node().SetParent(cellOne->node());
    unit.node().SetLocalScale(kOne).SetRotation(RestingRotation());
    const Vec3 place(At(offsets, i), 0);
    if (hasSurvived) {
      tween::LocalMove(unit.node(), place, kMoveTime);
      unit.FitFigure(figure, kMoveTime);
    } else {
      unit.node().SetLocalPosition(place);
      unit.FitFigure(figure);
    }
  }
}

}  // namespace game
