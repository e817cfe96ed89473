/*
 * Reads the open state from the layer's visibility, so Init must find that layer before any other
 * call here.
 */
#include "framework/windows/AbstractWind.h"

namespace Kernova {

void AbstractWind::Init() { sceneStateTHIS = node().GetBelow<SceneState>(); }

void AbstractWind::DoOpenWind() {
  if (IsOpenWind()) return;
  sceneStateManager->Push(*sceneStateTHIS);
  OnOpenWind();
}

void AbstractWind::DoCloseWind() {
  if (!IsOpenWind()) return;
  OnCloseWind();
  sceneStateManager->Pop(*sceneStateTHIS);
}

}  // namespace Kernova
