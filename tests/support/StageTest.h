// A small scene with the framework's basic services, for the tests of those that stand on them.
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "framework/input/TouchManager.h"
#include "framework/states/CanvasController.h"
#include "framework/states/SceneStateManager.h"
#include "support/Near.h"
#include "support/RuntimeTest.h"

namespace Kernova {

class StageTest : public RuntimeTest {
 protected:
  // A canvas unit is two pixels.
  StageTest() { platform.screenSize = {750, 1624}; }
  // What the scene records into may be a member of the test.
  void TearDown() override { runtime.reset(); }

  Node& LoadStage(std::function<void(Node&)> build) {
    return LoadScene([build](Node& scene) {
      auto& base = scene.Add<SceneState>();
      base.updateParentState = true;
      scene.Add<SceneStateManager>().InitialStates = {base};
      scene.Add<TouchManager>();
      scene.AddChild("Camera").SetLocalPosition({0, 0, -10}).Add<Camera>();
      build(scene);
    });
  }

  // Makes the node a layer, and returns its canvas.
  static Node& AddLayer(Node& owner) {
    owner.Add<SceneState>().updateParentState = true;
    Node& canvas = owner.AddChild("Canvas");
    auto& surface = canvas.Add<Canvas>();
    canvas.Add<CanvasController>(surface, canvas.Add<CanvasGroup>());
    return canvas;
  }

  static Node& AddBox(Node& parent, Vec2 offset = {}) {
    return UiRect::Add(parent, "Box").Place(Align::Center, {100, 100}, offset).node();
  }

  static constexpr Vec2 kMiddle{375, 812};
};

}  // namespace Kernova
