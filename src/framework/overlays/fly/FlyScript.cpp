/*
 * Builds a flying effect as a list of steps and plays it as coroutines. The builders only append,
 * turning world points, targets and height shares into pixels at once; a player then starts
 * countFly copies from one point. Each copy takes an element from the fly service, runs the steps
 * in order and gives the element back. When the copies are done, callback runs and the script may
 * leave the service.
 */
#include "framework/overlays/fly/FlyScript.h"

#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "framework/overlays/fly/UIFlyManager.h"
#include "framework/utilities/Rand.h"

namespace Kernova {

using Step = TypeFlyScriptStep;

FlyScript::FlyScript(UIFlyManager& manager, TypeUIFly type) : uiFlyManager(manager), typeUIFly(type) {}

FlyScript& FlyScript::Append(const FlyScriptStep& step) {
  list_FlyscriptStep.push_back(step);
  return *this;
}

FlyScript& FlyScript::DoShow__pixel(Vec2 posPixel) { return Append({Step::Show, posPixel}); }
FlyScript& FlyScript::DoShow__mir(const Vec3& posMir) { return DoShow__pixel(uiFlyManager->ToPixel(posMir)); }

FlyScript& FlyScript::DoShowScale__pixel(Vec2 posPixel, float during) {
  return Append({.typeFlyScriptStep = Step::ShowScale, .posPixel = posPixel, .during = during});
}

FlyScript& FlyScript::DoShowScale__mir(const Vec3& posMir, float during) {
  return DoShowScale__pixel(uiFlyManager->ToPixel(posMir), during);
}

FlyScript& FlyScript::DoDelay(float during) {
  return Append({.typeFlyScriptStep = Step::Delay, .during = during});
}

FlyScript& FlyScript::SetScale(Vec2 scale) { return Append({Step::SetScale, scale}); }

// Stores a range of distances in pixels: on a screen 1000 pixels high, shares of 0.1 and 0.2 give
// 100 to 200.
FlyScript& FlyScript::DoFlyRandom(float during, float kofHieght_min, float kofHieght_max) {
  return Append({.typeFlyScriptStep = Step::FlyRandom,
                 .disMin = ScreenSize().y * kofHieght_min,
                 .disMax = ScreenSize().y * kofHieght_max,
                 .during = during});
}

FlyScript& FlyScript::DoFlyVectorUP(float during, float kofHieght) {
  return Append(
      {.typeFlyScriptStep = Step::FlyVectorUP, .disMin = ScreenSize().y * kofHieght, .during = during});
}

FlyScript& FlyScript::DoFlyTarget_pixel(float during, TypeUIFly_target typeUIFly_target) {
  return DoFly_pixel(during, uiFlyManager->Get_target(typeUIFly_target).Position());
}

FlyScript& FlyScript::DoFly_pixel(float during, Vec2 posPixel) {
  return Append({.typeFlyScriptStep = Step::FlyTarget, .posPixel = posPixel, .during = during});
}

// The start is read from the first step, so that step should carry a point; a Delay there would
// start the copies at the default posPixel.
void FlyScript::Play() { Play_posPixelStart(At(list_FlyscriptStep, 0).posPixel); }
void FlyScript::Play_andDestroy() { PlayCopies(At(list_FlyscriptStep, 0).posPixel, true).Forget(); }
void FlyScript::Play_posMirStart(const Vec3& posMirStart) {
  Play_posPixelStart(uiFlyManager->ToPixel(posMirStart));
}
void FlyScript::Play_posPixelStart(Vec2 posPixelStart) { PlayCopies(posPixelStart, false).Forget(); }

Task FlyScript::PlayCopies(Vec2 start, bool isDestroy) {
  if (countFly < 0) throw OutOfRangeError("countFly");
  std::vector<Task> copies;
  for (int copy = 0; copy < countFly; ++copy) copies.push_back(PlayCopy(start));
  co_await WhenAll(*this, std::move(copies));

  // The callback, or DestroyFly below, may drop the service's shared pointer; this one keeps the
  // script alive until the coroutine is done with it.
  const auto keptForTheCallback = shared_from_this();
  callback();
  if (isDestroy) uiFlyManager->DestroyFly(*this);
}

Task FlyScript::PlayCopy(Vec2 start) {
  iFlyElemACTIV = uiFlyManager->Get_IFlyElem(typeUIFly, start);
  // Kept locally because the copies share iFlyElemACTIV: the next one to start overwrites it, and
  // one that finishes clears it.
  const Ref<Node> element = iFlyElemACTIV->GetNode();
  for (std::size_t i = 0; i < list_FlyscriptStep.size(); ++i)
    co_await PlayStep(list_FlyscriptStep[i], element);
  element->SetLocalScale(kOne);
  uiFlyManager->Put_GOB(*element);
  iFlyElemACTIV = nullptr;
}

// Both parameters are taken by value: the coroutine lives on across its waits, and a reference
// into the list would dangle if another step were appended meanwhile.
Task FlyScript::PlayStep(FlyScriptStep step, Ref<Node> element) {
  Tween flight;
  switch (step.typeFlyScriptStep) {
    case Step::Show: element->SetActive(true); co_return;
    case Step::ShowScale:
      element->SetActive(true);
      // The scaling isn't assigned to flight, so later steps run while the element still grows:
      // after a one-second ShowScale, a FlyVectorUP rises and grows together.
      tween::Scale(*element, kOne, step.during).From(kZero);
      break;
    case Step::Delay: co_return co_await Delay(step.during, cts.Token());
    case Step::SetScale: element->SetLocalScale({step.posPixel, 0}); break;
    case Step::FlyRandom:
      // Drawn as the step begins rather than when it is built, so that every copy has an offset of its own.
      flight = tween::Move(*element, {Rand::Vector2Rounnd(step.disMin, step.disMax), 0}, step.during)
                   .SetRelative();
      break;
    case Step::FlyVector: co_return;
    case Step::FlyVectorUP:
      flight = tween::MoveY(*element, step.disMin, step.during).SetRelative().SetEase(Ease::Linear);
      break;
    case Step::FlyTarget: flight = tween::Move(*element, {step.posPixel, 0}, step.during); break;
    default: throw OutOfRangeError("typeFlyScriptStep");
  }
  // Without a flight this is a wait of one frame.
  co_await flight.Finished(cts.Token());
}

}  // namespace Kernova
