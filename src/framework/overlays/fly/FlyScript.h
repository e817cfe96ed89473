// One flying effect: a list of steps that each of its copies runs as a flow. The fly service makes it
// and shares it with the caller, who builds it, plays it and then fills the element just taken.
//
//   const auto fly = uiFlyManager->CreateFly(TypeUIFly::GoldText);
//   fly->DoShow__mir(point).SetScale({1, 1}).DoFlyVectorUP(1.5f, 0.1f).Play_andDestroy();
//   fly->Get_IFlyElem()->UpdateParam("+9", 0);
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/Waits.h"
#include "engine/tween/Ease.h"
#include "framework/overlays/fly/FlyElems.h"

namespace Kernova {

class UIFlyManager;

enum class TypeUIFly_target { not_ = 0, target_coin = 1, target_gem = 2, target_key = 3, target_hamer = 4 };

enum class TypeFlyScriptStep {
  not_ = 0,
  Show = 10,
  ShowScale = 11,
  Delay = 20,
  SetScale = 21,
  FlyRandom = 31,
  FlyVector = 32,
  FlyVectorUP = 41,
  FlyTarget = 51,
};

struct FlyScriptStep {
  TypeFlyScriptStep typeFlyScriptStep{};
  Vec2 posPixel;  // or, for SetScale, the scale
  float disMin = 0;
  float disMax = 0;
  float during = 0;
  Ease ease{};
};

class FlyScript : public Object, public std::enable_shared_from_this<FlyScript> {
 public:
  FlyScript(UIFlyManager& manager, TypeUIFly type);

  // Once, when every copy has finished.
  std::function<void()> callback = [] {};
  int countFly = 1;

  // Builders. A `kofHieght` is a share of the screen's height; points are taken now, not when flown to.
  FlyScript& DoShow__pixel(Vec2 posPixel);
  FlyScript& DoShow__mir(const Vec3& posMir);
  FlyScript& DoShowScale__pixel(Vec2 posPixel, float during);
  FlyScript& DoShowScale__mir(const Vec3& posMir, float during);
  FlyScript& DoDelay(float during);
  FlyScript& SetScale(Vec2 scale);
  FlyScript& DoFlyRandom(float during, float kofHieght_min, float kofHieght_max);
  FlyScript& DoFlyVectorUP(float during, float kofHieght);
  FlyScript& DoFlyTarget_pixel(float during, TypeUIFly_target typeUIFly_target);
  FlyScript& DoFly_pixel(float during, Vec2 posPixel);

  // Players. The first two start at the point of the first step.
  void Play();
  void Play_andDestroy();
  void Play_posMirStart(const Vec3& posMirStart);
  void Play_posPixelStart(Vec2 posPixelStart);

  // The element of the copy started last, until a copy finishes.
  Ref<IFlyElem> Get_IFlyElem() const { return iFlyElemACTIV; }

  void InitPlay() { cts.Renew(); }
  // Its copies stop where they are.
  void Destroy() { cts.Cancel(); }

 private:
  FlyScript& Append(const FlyScriptStep& step);
  Task PlayCopies(Vec2 start, bool isDestroy);
  Task PlayCopy(Vec2 start);
  Task PlayStep(FlyScriptStep step, Ref<Node> element);

  Ref<UIFlyManager> uiFlyManager;
  TypeUIFly typeUIFly;
  std::vector<FlyScriptStep> list_FlyscriptStep;
  CancellationSource cts;
  Ref<IFlyElem> iFlyElemACTIV;
};

}  // namespace Kernova
