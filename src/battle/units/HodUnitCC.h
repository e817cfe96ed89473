// A unit's state machine, on the unit's own node, and the two states in which it does not fight. Its
// template has to bring HodUnit_Begin.
#pragma once

#include "framework/turns/HodHolder.h"

namespace game {

class UnitOne;

class HodUnit : public AbstractBehaviour {
 public:
  virtual void Init(UnitOne& unitOne1);
  virtual void Enter() = 0;
  virtual void Exit() {}
  virtual void Dispose() {}

 protected:
  Ref<UnitOne> unitOne;
};

// On its cell, and on the march into formation.
class HodUnit_Begin : public HodUnit {
 public:
  void Enter() override;
};

class HodUnit_Die : public HodUnit {
 public:
  void Enter() override;
};

class HodUnitCC : public HodHolder<HodUnit, UnitOne> {
 public:
  void Init(UnitOne& unitOne1);
  HodUnit& Get_current_HodUnit() const { return Current(); }
};

}  // namespace game
