// Where the units of one cell stand on it, as offsets from its centre. A service of the match scene.
#pragma once

#include "battle/formations/Formations.h"

namespace game {

class PosMM : public AbstractPosMM<PosMM> {
 public:
  static constexpr Vec2 kReach{0.4f, 0.4f};

  // Beyond the layouts figures stand anywhere within the reach, so they are drawn small enough that
  // even one at its edge keeps off the neighbouring cells.
  static constexpr float kCrowdFigure = 0.36f;

  // How large each of the figures of a cell are drawn, for as many as there are layouts.
  std::vector<float> figureScales;

  PosMM() : AbstractPosMM(kReach) {}

  float FigureScale(int count) const {
    if (figureScales.empty() || count <= 0) return 1;
    if (count <= std::ssize(figureScales)) return figureScales[count - 1];
    return std::min(figureScales.back(), kCrowdFigure);
  }

  void InstallBindings() override {
    AbstractPosMM::InstallBindings();
    table.ReadExactly(node());
  }
};

}  // namespace game
