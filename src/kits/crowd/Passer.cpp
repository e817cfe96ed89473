/*
 * Moves pooled passers through their zones and takes them away again. A runner goes from zone to
 * zone along BestFriend until one marks the end, while a walker keeps picking new points in a
 * single zone. Both share pointFinish, which HeadFor sets and Advance approaches on each update.
 * Passer_look disposes of a passer that is out of view when its timer ends, which is the only way
 * shown here for a walker to leave.
 */
#include "kits/crowd/Passer.h"

#include "engine/render/MeshRenderer.h"
#include "framework/utilities/Rand.h"

namespace Kernova {
namespace {

constexpr float SPEED_RUN_MIN = 5, SPEED_RUN_MAX = 9;
constexpr float SPEED_WALK_MIN = 1, SPEED_WALK_MAX = 3;
constexpr int COUNT_ANIM_WALK = 1, COUNT_ANIM_WALKSHIT = 1, COUNT_ANIM_RUN = 6;
// Compared with a squared distance, so a runner has arrived within about 0.45 units and a walker
// within about 0.32.
constexpr float kRunArrived = 0.2f, kWalkArrived = 0.1f;
constexpr float SEC_FOR_DEL = 10;

constexpr ParameterId kStand = "Stand", kWalk = "Walk", kWalkShit = "WalkShit", kRun = "Run",
                      kToBegin = "toBegin";

// Variants count from 1, because Reset writes 0 to the same parameters.
int AnyVariant(int count) { return Rand::Int(1, count + 1); }

}  // namespace

// The model, speeds and items are drawn here and left alone by Reset, so a passer keeps them each
// time it is reused.
void Passer::OnCreate() {
  Node& model = Instantiate(Rand::List(ModelS), node()).SetLocalPosition(kZero);
  passer_animator = model.GetBelow<Animator>();
  SPEED_RUN = Rand::Float(SPEED_RUN_MIN, SPEED_RUN_MAX);
  SPEED_WALK = Rand::Float(SPEED_WALK_MIN, SPEED_WALK_MAX);
  bonus = Rand::List(std::array{Bonus::not_, Bonus::sword, Bonus::spear, Bonus::axe});
  isBonusShit = Rand::Bool(50);
  Equip(model);
  ShowItems(false);
}

void Passer::Equip(Node& model) {
  if (isBonusShit) {
    const SharedMaterial clothes = model.GetBelow<MeshRenderer>().GetMaterial();
    BonusShit = Instantiate(bagTemplate, *Ref(model.FindChild(kLeftHand)));
    BonusShit->GetBelow<MeshRenderer>().SetMaterial(clothes);
  }
  if (bonus == Bonus::not_) return;
  const Template& weapon = bonus == Bonus::sword   ? swordTemplate
                           : bonus == Bonus::spear ? spearTemplate
                                                   : axeTemplate;
  Bonus1 = Instantiate(weapon, *Ref(model.FindChild(kRightHand)));
}

void Passer::ShowItems(bool areShown) {
  for (const Ref<Node>& item : {Bonus1, BonusShit}) {
    if (item) item->SetActive(areShown);
  }
}

void Passer::Run(ZonaPasser& fromZP, ZonaPasser& toZP) {
  I_TO_ZonaPasser = toZP;
  node().SetPosition(fromZP.Get_RanPosMir());
  HeadFor(toZP);
  doing = Doing::run;
  passer_animator->SetInteger(kRun, AnyVariant(COUNT_ANIM_RUN));
}

void Passer::Walk(ZonaPasserWalk& ZPW) {
  I_ZonaPasserWalk = ZPW;
  node().SetPosition(ZPW.Get_RanPosMir());
  HeadFor(ZPW);
  doing = Doing::walk;
  passer_animator->SetInteger(isBonusShit ? kWalkShit : kWalk,
                              AnyVariant(isBonusShit ? COUNT_ANIM_WALKSHIT : COUNT_ANIM_WALK));
  ShowItems(true);
}

void Passer::Do(On<IOnUpdate>, float timeDelta) {
  if (doing == Doing::run && Advance(SPEED_RUN * timeDelta, kRunArrived)) {
    // Returns at once, since an end zone is not asked for a next one.
    if (I_TO_ZonaPasser->isZonaEnd()) return Dispose();
    I_TO_ZonaPasser = I_TO_ZonaPasser->BestFriend();
    HeadFor(*I_TO_ZonaPasser);
  } else if (doing == Doing::walk && Advance(SPEED_WALK * timeDelta, kWalkArrived)) {
    HeadFor(*I_ZonaPasserWalk);
  }
}

void Passer::HeadFor(const SpawnZone& zone) { node().LookAt(pointFinish = zone.Get_RanPosMir()); }

bool Passer::Advance(float step, float arrived) {
  node().SetPosition(MoveTowards(node().Position(), pointFinish, step));
  return LengthSquared(pointFinish - node().Position()) < arrived;
}

// With doing back at stand, updates no longer move the passer, so the cleared zones are not read
// until Run or Walk sets them.
void Passer::Reset() {
  doing = Doing::stand;
  pointFinish = kZero;
  I_TO_ZonaPasser = nullptr;
  I_ZonaPasserWalk = nullptr;
  ShowItems(false);
  for (const ParameterId parameter : {kStand, kWalk, kWalkShit, kRun})
    passer_animator->SetInteger(parameter, 0);
  passer_animator->SetTrigger(kToBegin);
}

void Passer_look::OnCreate() {
  passer = node().GetAbove<Passer>();
  node().Get<Drawable>().WatchVisibility(*this, [this](bool isInView) {
    isVisible = isInView;
    // A timer already playing is left to finish, so a second one is not started beside it.
    if (!isVisible && IsRunning() && !mySequence.IsPlaying()) WaitThenTryToLeave();
  });
}

void Passer_look::OnEnable() {
  // Counts as unseen until the drawable reports otherwise, so a passer that never comes into view
  // leaves after the first wait.
  isVisible = false;
  WaitThenTryToLeave();
}

void Passer_look::WaitThenTryToLeave() {
  mySequence = tween::DelayedCall(*this, SEC_FOR_DEL, [this] {
    // If the passer is in view now, nothing happens and no timer is left; the next time it goes
    // out of view starts a new one.
    if (!isVisible) passer->Dispose();
  });
}

}  // namespace Kernova
