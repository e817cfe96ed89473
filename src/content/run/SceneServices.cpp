/*
 * Puts the base state on the scene's root before the manager that starts from it, then gives the
 * windows a child node of their own.
 */
#include "content/run/SceneServices.h"

#include "framework/haptics/VibroManager.h"
#include "framework/input/TouchManager.h"

namespace game {

Node& AddSceneServices(Node& scene) {
  auto& base = scene.Add<SceneState>();
  base.updateParentState = true;
  scene.Add<SceneStateManager>().InitialStates = {base};
  scene.Add<TouchManager>();
  scene.Add<VibroManager>();
  Node& windows = scene.AddChild("Windows");
  windows.Add<WindManager>();
  return windows;
}

}  // namespace game
