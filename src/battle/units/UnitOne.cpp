/*
 * Carries one figure through a battle: its stats, its horse, its health and its death. Init finds
 * the parts below the node and has to run before the rest. SetStats takes the cell's values,
 * raised by the horse, and GoFight chooses the fighting state by the card's unit type. Damage
 * comes in through MinusHealth, which leads to Die, a short vanishing and Dispose, and
 * RecoveryAfterBattle readies the unit for its cell again. A rider answers for his horse too,
 * sharing the damage he deals with the horse's cell.
 */
#include "battle/units/UnitOne.h"

#include "battle/attacks/AttackMM.h"
#include "battle/body/GameSubject.h"
#include "battle/units/HodUnit_Fight.h"
#include "battle/units/UnitModel.h"
#include "battle/view/RisingMark.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "framework/pools/PoolManager.h"
#include "framework/utilities/Rand.h"
#include "match/opponent/EnemyMM.h"

namespace game {
namespace {

// Health this close to zero counts as death, so a remainder from rounding cannot keep a unit
// standing.
constexpr float kDeadlyHealth = 0.01f;
constexpr float kGallop = 2;
constexpr float kMountSeconds = 1;

// Four in a hundred: see Rand::Bool.
constexpr float kMidasOdds = 3;
constexpr Rise kOwnCoin{.scale = 1, .seconds = 1.5f, .screenHeights = 0.1f};
constexpr Rise kOpponentsCoin{.scale = 0.5f, .seconds = 1.5f, .screenHeights = 0.05f};

}  // namespace

void UnitOne::Init(bool isMy1, int nLevel1, TypeCard typeCard1, CellOne& cellOne1) {
  Bind(isMy1, nLevel1, typeCard1, cellOne1);
  node().SetLayer(TheRuntime().layers().NumberOf(UnitLayerOf(isMy)));
  gameSubject = node().GetBelow<GameSubject>();
  unitAnim = node().GetBelow<UnitAnim>();
  hodUnitCC = node().GetBelow<HodUnitCC>();
  unitVizual = node().GetBelow<UnitVizual>();
  // ForgetBattle writes to unitAnim, so it has to wait for the lookups above.
  ForgetBattle();
  gameSubject->Init();
  unitAnim->Init();
  hodUnitCC->Init(*this);
  // Keeps the figure's base speed, because SetStats and Set_TypeBafUnit overwrite the one in
  // gameSubject.
  speedMove = gameSubject->speedMove;
  SetVisual(isMy, nLevel - 1);
}

void UnitOne::SetVisual(bool isMy1, int rank0123) {
  const std::vector<SharedMaterial>& materials = MaterialsOf(isMy1);
  // Ranks beyond the last material wear the last one: with 3 materials, level 5 is rank 4 and
  // takes index 2.
  if (!materials.empty()) Wear(At(materials, std::min<int>(rank0123, materials.size() - 1)));
}

void UnitOne::SetNewLevel(int nLevel1) {
  nLevel = nLevel1;
  SetVisual(isMy, nLevel - 1);
}

void UnitOne::SetStats() {
  const CellOne& cell = *cellOneActiv;
  const float horseFactor = HorseFactor();
  listTypeBafUnit.clear();
  isAlive = isAlive_future = true;

  // A feast takes the place of the horse's bonus.
  health = healthMax = health_future =
      cell.statCurent_HP * (HoldsLaw(TypeLaw::All_Feast) ? kFeast : horseFactor);
  damage = cell.statCurent_Damage * horseFactor;
  SharpenBlades();
  hitsSecond = cell.statCurent_HitsSecond * horseFactor;
  SetHitRate(hitsSecond);

  gameSubject->speedMove = speedMove * (isHaveHorse ? kGallop : 1);
  // The law adds the base speed once more and does not double the gallop: at a base of 2, a rider
  // goes from 4 to 6 and a unit on foot from 2 to 4.
  if (HoldsLaw(TypeLaw::All_Leatherworks)) gameSubject->speedMove += speedMove;
  ReadUpgrades();
}

void UnitOne::Add_Horse(UnitOne& unitOneHorse1) {
  horseUnitOne = unitOneHorse1;
  isHaveHorse = true;
  unitOneHorse1.node().SetParent(node());
  // The rider takes every hit for both: a blast must not strike the pair twice, nor fell the horse alone.
  unitOneHorse1.gameSubject->SetCarried(true);
  // A rider who was only just recruited is not yet at his own size.
  unitOneHorse1.node().SetLocalScale(kOne);
  tween::LocalMove(unitOneHorse1.node(), kZero, kMountSeconds);
  unitVizual->Set_forHorse();
  unitAnim->mount = unitOneHorse1.unitAnim;
}

void UnitOne::GoFight() {
  // Summoned units get their stats here for the first time, and riders mounted after Collect had
  // set theirs now get the horse's bonus.
  SetStats();
  switch (cardTable->typeUnit) {
    using enum TypeUnit;
    case Human_Soldier:
    case Human_Knight:
    case Elf_Unit_Horse:
    case Orc_Unit_Bomber:
    case Orc_Unit_Imp:
    case Orc_Unit_Demon:
    case Greed_Unit_Thief:
    case Greed_Unit_Mercenary: return hodUnitCC->SwitchHod<HodUnit_FightSword>();
    case Human_Archer:
    case Elf_Unit_Elf: return hodUnitCC->SwitchHod<HodUnit_FightArcher>();
    // A new unit type needs a case above, or its first fight throws.
    default: throw OutOfRangeError();
  }
}

void UnitOne::MinusHealth(float minusHealth) {
  if (isAlive && (health -= minusHealth) <= kDeadlyHealth) Die();
}

void UnitOne::Die() {
  if (!isAlive) return;
  // Health is zeroed before the blasts below, so damage that comes back to this unit from its own
  // explosion stops at the isAlive test instead of starting a second death.
  ZeroHealth();
  if (typeCard == TypeCard::Orc_Unit_Bomber) {
    attackMM->BomberBoom(*this);
  } else if (isBetter_Carnage) {
    attackMM->CarnageBoom(*this);
  }
  // The imp joins the side before DilUnit takes the dead unit out, so a side whose last unit dies
  // marked is not empty in between and the battle goes on.
  if (isCemetery) unitMM->DO_Cemetery(*this);
  hodUnitCC->SwitchHod<HodUnit_Die>();
  unitMM->DilUnit(*this);
  Vanish();
}

void UnitOne::Dispose() {
  ZeroHealth();
  unitMM->DilUnit(*this);
  hodUnitCC->SwitchHod<HodUnit_Die>();
  tween::Kill(node());
  node().SetActive(false);
}

void UnitOne::IncreaseAllStats(float increase) {
  isAlive_future = true;
  health_future *= increase;
  health *= increase;
  damage *= increase;
  hitsSecond *= increase;
  SetHitRate(hitsSecond);
  node().SetLocalScale(node().LocalScale() * increase);
}

void UnitOne::FitFigure(float scale, float time) {
  // Ends a resize that is still running, which would otherwise work against the new one.
  tween::Kill(*look);
  if (time > 0) {
    tween::Scale(*look, Vec3(scale), time);
  } else {
    look->SetLocalScale(Vec3(scale));
  }
}

void UnitOne::Iam_hitOtherUnit(float damage11, float hpOpponent) {
  // Only health that was there to lose counts: 30 damage on a foe with 12 left gives 12. With a
  // horse whose cell has 50 health the factor is 1.5, so the rider's cell gets 8 and the horse's
  // 4.
  const float dealt = std::min(hpOpponent, damage11);
  const float ownShare = dealt / HorseFactor();
  cellOneActiv->COUNT_DAMAGE_PAST_FIGHT += ownShare;
  if (isHaveHorse) horseUnitOne->cellOneActiv->COUNT_DAMAGE_PAST_FIGHT += dealt - ownShare;
  if (isBetter_MidasTouch && Rand::Bool(kMidasOdds)) EarnGoldForHit();
}

void UnitOne::Set_TypeBafUnit(TypeBafUnit typeBafUnit) {
  listTypeBafUnit.push_back(typeBafUnit);
  if (typeBafUnit != TypeBafUnit::dontMove) throw OutOfRangeError("typeBafUnit");
  gameSubject->cs_Rigidbody2D->Set_Rigidbody2D_Kinematic();
  gameSubject->cs_Rigidbody2D->myRigidbody2D->SetAngularVelocity(0);
  gameSubject->speedMove = 0;
}

// A death that is still playing ends here: the idle state kills its tweens, and this its timer.
void UnitOne::RecoveryAfterBattle() {
  tween::Kill(*this);
  hodUnitCC->SwitchHod<HodUnit_Begin>();
  node().SetActive(true);
  gameSubject->SetCarried(false);
  gameSubject->speedMove = speedMove;
  isAlive = true;
  unitVizual->Set_std();
  ForgetBattle();
}

void UnitOne::ZeroHealth() {
  health = health_future = 0;
  isAlive = isAlive_future = false;
}

// A horse's health is its rider's bonus, in per cent.
float UnitOne::HorseFactor() const {
  return isHaveHorse ? 1 + horseUnitOne->cellOneActiv->statCurent_HP / 100 : 1;
}

void UnitOne::ReadUpgrades() {
  const auto holds = [this](TypeBetter upgrade) {
    return std::ranges::count(cellOneActiv->statCurent_listTypeBetter, upgrade) > 0;
  };
  isBetter_SteelCoat = holds(TypeBetter::Human_SteelCoat);
  isBetter_PoisonVial = holds(TypeBetter::Elf_Better_PoisonVial);
  isBetter_Carnage = holds(TypeBetter::Orc_Better_Carnage);
  isBetter_Vampirism = holds(TypeBetter::Orc_Better_Vampirism);
  isBetter_MidasTouch = holds(TypeBetter::Greed_Better_MidasTouch);
}

void UnitOne::ForgetBattle() {
  listTypeBafUnit.clear();
  // HorseFactor follows horseUnitOne whenever isHaveHorse is set, so the two have to be cleared
  // together.
  isHaveHorse = isCemetery = false;
  horseUnitOne = nullptr;
  cemeteryBuildOne = nullptr;
  unitAnim->mount = nullptr;
}

void UnitOne::Vanish() {
  constexpr int kStarsPercent = 70;
  constexpr float kAscent = -2, kAscentSeconds = 0.8f, kShrinkSeconds = 0.9f, kLatestRemoval = 1;
  if (Rand::Bool(kStarsPercent)) poolManager->Get_element(TypePool::FX_StarBoom, node().Position());
  const auto remove = [this] { Dispose(); };
  tween::MoveZ(node(), kAscent, kAscentSeconds).SetRelative();
  tween::Scale(node(), kZero, kShrinkSeconds).OwnedBy(*this).OnComplete(remove);
  // Counts unscaled time, so the unit is gone after 1 second even when the game runs slowly. At
  // normal speed the shrinking ends first, at 0.9 seconds, and this second Dispose finds the unit
  // already out of the lists.
  tween::DelayedCall(*this, kLatestRemoval, remove, TimeBase::Unscaled);
}

void UnitOne::EarnGoldForHit() {
  if (isMy) {
    dataMainManager->PlusDataMain(DataMainPeremen::Game_Gold, 1, false);
  } else {
    enemyMM->PlusGold(1);
  }
  ShowRisingMark(*uiFlyManager, TypeUIFly::GoldText, Get_pos2(), isMy ? kOwnCoin : kOpponentsCoin)
      ->UpdateParam("+1", 0);
}

}  // namespace game
