// The components that make a template poolable. The timed and the particle element give themselves
// back, so their effects are taken and forgotten.
#pragma once

#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/Ribbons.h"
#include "framework/pools/PoolManager.h"

namespace Kernova {

class OnePoolElem : public Component, public IPoolElement {
 public:
  // KindPools reads the count from the original and fills the pool with that many copies.
  explicit OnePoolElem(TypePool type, int count = 10) : _typePool(type), _countPool(count) {}

  TypePool typePool() const override { return _typePool; }
  int countPool() const override { return _countPool; }
  void Init() override {}
  void OnShow() override {}
  void OnHide() override {}
  void Do1() override {}
  Node& GetNode() const override { return node(); }

 private:
  TypePool _typePool;
  int _countPool;
};

// Each lending starts a timer that hands the node back through the manager, which in turn calls
// OnHide here. An override of OnShow or OnHide must call this one, or the timer is not started or
// not killed.
class TimePoolElem : public OnePoolElem {
 public:
  using OnePoolElem::OnePoolElem;

  // Unscaled seconds.
  float timeHide = 1;

  void OnShow() override;
  void OnHide() override;

 private:
  Inject<IPoolManager> poolManager{this};
};

// The length of a lending is timeHide, whatever the emitters are doing, so it has to cover the
// longest effect.
class PSPoolElem : public TimePoolElem {
 public:
  using TimePoolElem::TimePoolElem;

  void Init() override;
  void OnShow() override;

 private:
  std::vector<Ref<ParticleEmitter>> PS;
};

class TrailPoolElem : public OnePoolElem {
 public:
  using OnePoolElem::OnePoolElem;

  void Init() override { myTrailRenderer = node().GetBelow<Trail>(); }
  // Without this, the next lending could draw a streak from the old place to the new one.
  void OnHide() override { myTrailRenderer->Clear(); }

 private:
  Ref<Trail> myTrailRenderer;
};

// Neither showing nor hiding resets the two ends, so a reused copy keeps its last line until
// Set_line is called.
class LinePoolElem : public OnePoolElem {
 public:
  using OnePoolElem::OnePoolElem;

  void Init() override { myLineRenderer = node().GetBelow<Line>(); }
  void Set_line(const Vec3& pos1, const Vec3& pos2);

 private:
  Ref<Line> myLineRenderer;
};

}  // namespace Kernova
