/*
 * Keeps the two sides of a battle as lists of units and leads them through it. PodgonovkaForBattle
 * fills the lists from the cells and sends the lines to their places, GoFight starts each unit's
 * fight, and RecoveryAfterBattle settles everything at the end. In between, the fighting states
 * search these lists for targets, and a dying unit reports back through DO_Cemetery and DilUnit.
 * IS_winMy and IS_winEnemy read the same lists, so whoever joins or leaves the fight has to be
 * entered or removed here.
 */
#include "battle/units/UnitMM.h"

#include "battle/Chance.h"
#include "battle/attacks/AttackMM.h"
#include "battle/buildings/BuildOne.h"
#include "battle/formations/PosBattleMM.h"
#include "battle/units/HodUnitCC.h"
#include "battle/units/UnitModel.h"
#include "battle/view/RisingMark.h"
#include "data/savers/UnitSaver.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/ListExtensions.h"
#include "match/board/CellMM.h"
#include "match/flow/GameSettingMM.h"

namespace game {
namespace {

constexpr float kMarchBlend = 0.1f;
constexpr float kDemonGrowth = 1.005f;

bool HoldsUnits(const CellOne& cell) { return cell.Get_cardTableActiv().isUnit; }
bool HoldsHorses(const CellOne& cell) {
  return cell.Get_cardTableActiv().typeUnit == TypeUnit::Elf_Unit_Horse;
}

// The caller's `best` starts at the worst value for IsBetter, so the first unit that qualifies
// beats it. The comparison is strict: with std::less, squared distances of 9, 4 and 4 give the
// first of the two fours.
template <class IsBetter>
bool FindByDistance(Ref<UnitOne>& found, const UnitList& units, Vec2 from, bool isFuture, float best) {
  UnitOne* answer = nullptr;
  for (const Ref<UnitOne>& unit : units) {
    const float distance = LengthSquared(from - unit->Get_pos2());
    if (IsBetter()(distance, best) && (!isFuture || unit->isAlive_future)) {
      best = distance;
      answer = unit.Get();
    }
  }
  if (answer) found = answer;
  return answer != nullptr;
}

// False if it was not there.
bool TakeOut(UnitList& units, const UnitOne& unit) {
  const auto found = std::find(units.begin(), units.end(), &unit);
  if (found == units.end()) return false;
  ListExtensions::RemoveAtOptimized(units, static_cast<int>(found - units.begin()));
  return true;
}

}  // namespace

void UnitMM::PodgonovkaForBattle(float time) {
  list_CreateUnitDuringFight.clear();
  Collect(true, listMy_1, listMy_2, time);
  Collect(false, listEnemy_1, listEnemy_2, time);
  March(listEnemy_1, *TMP_placeEnemy1, time);
  March(listEnemy_2, *TMP_placeEnemy2, time);
  March(listMy_1, *TMP_placeMy1, time);
  March(listMy_2, *TMP_placeMy2, time);
}

void UnitMM::Collect(bool isMy, UnitList& melee, UnitList& ranged, float time) {
  UnitList& all = AllOf(isMy);
  for (UnitList* list : {&all, &melee, &ranged}) list->clear();
  for (const Ref<CellOne>& cell : cellMM->CellsOf(isMy)) {
    cell->COUNT_DAMAGE_PAST_FIGHT = 0;
    if (!HoldsUnits(*cell)) continue;
    for (const Ref<UnitOne>& unit : cell->Get_HodCell().Get_ListUnitOne()) {
      unit->SetStats();
      // Out of the crowd of its cell, a figure is drawn at its full size again.
      unit->FitFigure(1, time);
      all.push_back(unit);
      (unit->isArcher ? ranged : melee).push_back(unit);
    }
    // The horses are in both lists by now, so MountHorses can take out those that find a rider.
    // Some riders have had their stats set before they were mounted; UnitOne::GoFight sets them
    // again with the horse's bonus.
    if (HoldsHorses(*cell)) MountHorses(*cell, melee);
  }
}

void UnitMM::MountHorses(const CellOne& stable, UnitList& melee) {
  list_BUF.clear();
  for (const Ref<CellOne>& neighbour : stable.friendS) {
    // Together with the isHaveHorse test below, this keeps a horse from riding and a unit beside
    // two stables from getting two horses.
    if (!HoldsUnits(*neighbour) || HoldsHorses(*neighbour)) continue;
    std::ranges::copy_if(neighbour->Get_HodCell().Get_ListUnitOne(), std::back_inserter(list_BUF),
                         [](const Ref<UnitOne>& unit) { return !unit->isHaveHorse; });
  }
  ListExtensions::Randomizer(list_BUF);

  const UnitList& horses = stable.Get_HodCell().Get_ListUnitOne();
  // Pairs as many as both lists allow: with 3 riders and 5 horses, 2 horses stay in the melee line
  // and fight for themselves.
  for (std::size_t i = 0; i < std::min(list_BUF.size(), horses.size()); ++i) {
    list_BUF[i]->Add_Horse(*horses[i]);
    // A mounted horse has to leave both lists, or it would march and fight on its own and count
    // among its side's survivors.
    std::erase(AllOf(stable.isMy), horses[i]);
    std::erase(melee, horses[i]);
  }
}

void UnitMM::March(UnitList& group, const Node& place, float time) {
  if (group.empty()) return;
  const Quat facing = Euler(0, 0, group.front()->isMy ? 0 : 180);
  ListExtensions::Randomizer(group);
  const std::vector<Vec2>& points = posBattleUnitMM->GetListPos(std::ssize(group));
  // GetListPos gives at least as many points as asked for, perhaps more, so the loop runs over the
  // units and not over the points.
  for (std::size_t i = 0; const Ref<UnitOne>& unit : group) {
    unit->node().SetParent(node().SceneRoot());
    unit->node().SetRotation(facing);
    unit->unitAnim->Set_Walk(kMarchBlend);
    tween::Move(unit->node(), {Vec2(place.Position()) + points[i++], 0}, time).OnComplete([unit] {
      unit->unitAnim->Set_Idle(kMarchBlend);
    });
  }
}

void UnitMM::GoFight() {
  for (const bool isMy : {true, false}) {
    for (const Ref<UnitOne>& unit : UnitsOf(isMy)) unit->GoFight();
  }
}

void UnitMM::RecoveryAfterBattle() {
  attackMM->DisarmProjectiles();
  for (const bool isMy : {false, true}) {
    for (const Ref<CellOne>& cell : cellMM->CellsOf(isMy)) {
      if (HoldsUnits(*cell)) cell->Get_HodCell().RecoveryAfterBattle();
    }
    DemonsOf(isMy).clear();
  }
  for (const Ref<UnitOne>& unit : list_CreateUnitDuringFight) {
    // Leaving the fighting state cancels its loop, which would otherwise go on using a unit whose
    // node is destroyed in the next line.
    unit->hodUnitCC->SwitchHod<HodUnit_Die>();
    unit->node().Destroy();
  }
  list_CreateUnitDuringFight.clear();
}

// After a battle the side may still name units that have been destroyed since.
float UnitMM::HealthOf(bool isMy) const {
  float sum = 0;
  for (const Ref<UnitOne>& unit : UnitsOf(isMy)) sum += unit ? unit->health : 0;
  return sum;
}

float UnitMM::FORBOT_getHP(bool isMy) const {
  float sum = 0;
  for (const Ref<CellOne>& cell : cellMM->CellsOf(isMy)) {
    // Works from the cells and not from the battle's lists, so it needs no battle to be prepared:
    // a cell of 4 units with 50 health each adds 200.
    if (HoldsUnits(*cell)) sum += cell->statCurent_HP * cell->Stat_countUnit;
  }
  return gameSettingMM->HoldsLaw(isMy, TypeLaw::All_Feast) ? sum * UnitOne::kFeast : sum;
}

bool UnitMM::FindCloseUnit(Ref<UnitOne>& findUnitOne, Vec2 pos2, bool isMy, bool isFuture) const {
  return FindByDistance<std::less<>>(findUnitOne, UnitsOf(isMy), pos2, isFuture,
                                     std::numeric_limits<float>::max());
}

bool UnitMM::FindFarUnit(Ref<UnitOne>& findUnitOne, Vec2 pos2, bool isMy, bool isFuture) const {
  return FindByDistance<std::greater<>>(findUnitOne, UnitsOf(isMy), pos2, isFuture,
                                        std::numeric_limits<float>::lowest());
}

bool UnitMM::FindCloseUnit(UnitList& findUnitOne, int countNeedUnit, Vec2 pos2, bool isMy, bool) {
  UnitList& side = AllOf(isMy);
  // Sorting is needed only if somebody must be left out: 3 wanted of 10 are sorted by distance,
  // while 10 of 10 are copied in the order they stand.
  if (countNeedUnit < std::ssize(side)) {
    for (const Ref<UnitOne>& unit : side) unit->BUF_dis = LengthSquared(pos2 - unit->Get_pos2());
    std::ranges::sort(side, {}, [](const Ref<UnitOne>& unit) { return unit->BUF_dis; });
  }
  findUnitOne.assign(side.begin(), side.begin() + std::clamp<int>(countNeedUnit, 0, side.size()));
  return !side.empty();
}

void UnitMM::DilUnit(UnitOne& unitOne) {
  // A dying unit comes here from Die and again from Dispose. The second call finds it gone and
  // returns, so one death does not feed the demons twice.
  if (!TakeOut(AllOf(unitOne.isMy), unitOne)) return;
  UnitList& demons = DemonsOf(unitOne.isMy);
  // The unit is taken out before the others grow, so a dying demon gains nothing from its own
  // death. Ten deaths at 1.005 each make a demon about 5.1% stronger.
  TakeOut(demons, unitOne);
  for (const Ref<UnitOne>& demon : demons) demon->IncreaseAllStats(kDemonGrowth);
}

void UnitMM::DO_Cemetery(UnitOne& unitOneDeath) {
  if (!unitOneDeath.isCemetery) return;
  const Vec2 grave = unitOneDeath.Get_pos2();
  Summon(TypeUnit::Orc_Unit_Imp, unitOneDeath.isMy, *unitOneDeath.cemeteryBuildOne, {grave, 0});
  ShowRisingMark(*uiFlyManager, TypeUIFly::Krest, grave);
}

void UnitMM::DO_Demon(BuildOne& buildOneFrom) {
  const bool isMy = buildOneFrom.isMy;
  const Vec3 place = ArchersPlaceOf(isMy) + Vec3(RandomOffset(PosBattleUnitMM::kReach), 0);
  DemonsOf(isMy).emplace_back(Summon(TypeUnit::Orc_Unit_Demon, isMy, buildOneFrom, place));
}

// A demon has no card of its own and fights by the imp's. Both take their stats from the building's cell.
UnitOne& UnitMM::Summon(TypeUnit typeUnit, bool isMy, BuildOne& source, const Vec3& position) {
  const Template& figure = unitSaver->Get_UnitTable(typeUnit).unitTemplate;
  UnitOne& unit = Instantiate(figure, node().SceneRoot(), position, node().Rotation()).Get<UnitOne>();
  unit.Init(isMy, source.nLevel, TypeCard::Orc_Unit_Imp, *source.cellOneActiv);
  unit.GoFight();
  AllOf(isMy).emplace_back(unit);
  // RecoveryAfterBattle destroys the figures in this list, whereas the units of the cells are
  // restored there.
  list_CreateUnitDuringFight.emplace_back(unit);
  return unit;
}

}  // namespace game
