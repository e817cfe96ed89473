// Where the units of one cell stand on it, as offsets from its centre. A service of the match scene.
#pragma once

#include "battle/formations/Formations.h"

namespace game {

class PosMM : public AbstractPosMM<PosMM> {
 public:
  static constexpr Vec2 kReach{0.4f, 0.4f};

  PosMM() : AbstractPosMM(kReach) {}

  void InstallBindings() override {
    AbstractPosMM::InstallBindings();
    table.ReadExactly(node());
  }
};

}  // namespace game
