// The pattern that every pooled kit follows: an object that a pool lends, an installer that fills the
// pool from a template, and a manager that lends from it and may keep the set of what it has lent.
#pragma once

#include <vector>

#include "engine/scene/PooledFactory.h"
#include "engine/tween/Tweens.h"
#include "framework/services/AbstractBehaviour.h"

namespace Kernova {

// `Params` are what it is told at each lending.
template <class... Params>
class KitObject : public AbstractBehaviour {
 public:
  // Overrides of these two call them first.
  virtual void OnSpawned(Params..., Pool& lender) { pool = lender; }
  // Its timers end with the lending, so that none can cut the next one short.
  virtual void OnDespawned() {
    pool = nullptr;
    tween::Kill(*this);
  }

  // Gives it back; a second time in one lending does nothing.
  virtual void Dispose() {
    if (!pool) return;
    Reset();
    pool->GiveBack(*this);
  }

 protected:
  // Undoes what the lending changed.
  virtual void Reset() {}

  void DisposeAfter(float seconds, TimeBase base = TimeBase::Scaled) {
    tween::DelayedCall(
        *this, seconds, [this] { Dispose(); }, base);
  }

 private:
  Ref<Pool> pool;
};

template <class Item, int kDefaultPoolSize>
struct KitInstaller : FactoryInstaller<typename Item::Factory> {
  KitInstaller() : FactoryInstaller<typename Item::Factory>(kDefaultPoolSize) {}
};

}  // namespace Kernova
