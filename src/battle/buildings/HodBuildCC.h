// A building's part in a battle, as a state machine on the building's own node. It rests in
// HodBuild_Begin, the one state that its template has to bring.
#pragma once

#include "framework/turns/HodHolder.h"

namespace game {

class BuildOne;

class HodBuild : public AbstractBehaviour {
 public:
  virtual void Init(BuildOne& buildOne1);
  virtual void Enter() = 0;
  virtual void Exit() = 0;
  // A state's flows end with it, so most have nothing to do here.
  virtual void Dispose() {}

 protected:
  Ref<BuildOne> buildOne;
};

class HodBuild_Begin : public HodBuild {
 public:
  void Enter() override {}
  void Exit() override {}
};

class HodBuildCC : public HodHolder<HodBuild, BuildOne> {
 public:
  void Init(BuildOne& buildOne1);
  HodBuild& Get_current_HodBuild() const { return Current(); }
};

}  // namespace game
