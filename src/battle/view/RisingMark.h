// The small marks that rise over the battlefield: a blocked hit, a risen imp, a coin earned.
#pragma once

#include "framework/overlays/fly/UIFlyManager.h"

namespace game {

struct Rise {
  float scale = 1;
  float seconds = 1;
  float screenHeights = 0.075f;
};

// Returns the mark's element, for a caller who has a text for it.
inline Ref<IFlyElem> ShowRisingMark(IUIFlyManager& flies, TypeUIFly kind, Vec2 spot, const Rise& rise = {}) {
  const auto fly = flies.CreateFly(kind);
  fly->DoShow__mir({spot, 0}).SetScale(Vec2(rise.scale)).DoFlyVectorUP(rise.seconds, rise.screenHeights);
  fly->Play_andDestroy();
  return fly->Get_IFlyElem();
}

}  // namespace game
