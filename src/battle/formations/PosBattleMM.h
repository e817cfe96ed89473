// The formations in which a line of units and a side's towers face a battle. Both are services of the
// match scene, and remove their groups once they have read them.
#pragma once

#include "battle/formations/Formations.h"

namespace game {

template <class T>
class AbstractPosBattleMM : public AbstractPosMM<T> {
 public:
  AbstractPosBattleMM() : AbstractPosMM<T>(T::kReach) {}

  void InstallBindings() override {
    AbstractPosMM<T>::InstallBindings();
    this->table.ReadLoosely(this->node());
    this->node().DestroyChildren();
  }
};

class PosBattleUnitMM : public AbstractPosBattleMM<PosBattleUnitMM> {
 public:
  static constexpr Vec2 kReach{2.4f, 0.75f};
};

class PosBattleTowerMM : public AbstractPosBattleMM<PosBattleTowerMM> {
 public:
  static constexpr Vec2 kReach{2.4f, 0.5f};
};

}  // namespace game
