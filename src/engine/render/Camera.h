// The eye of a scene, looking along its node's forward axis, and the scene's light. Both are
// components, and neither needs a window.
#pragma once

#include "engine/render/Shading.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
 public:
  explicit Camera(const Lens& cameraLens = {});

  // The oldest enabled, active camera with `isMain`. Creation hooks of its scene can already find it.
  static Camera* FindMain();
  // Throws MissingObjectError where FindMain gives null.
  static Camera& Main();

  Lens lens;
  Color background = Color::Hex(0x1B2340);
  bool isMain = true;

  View CurrentView() const;
  // The screen's width over its height.
  float Aspect() const;
  // Pixels from the bottom left, and as z the depth in front of the camera.
  Vec3 WorldToScreen(const Vec3& point) const { return CurrentView().WorldToScreen(point); }
  Vec3 ScreenToWorld(Vec2 pixel, float depth) const { return CurrentView().ScreenToWorld(pixel, depth); }
  Ray ScreenToRay(Vec2 pixel) const { return CurrentView().ScreenToRay(pixel); }
};

// Lights the world while it runs; the node's rotation turns the light with it. A scene without one
// has the default Lighting.
class Sunlight : public Component {
 public:
  explicit Sunlight(const Lighting& light = {}) : lighting(light) {}

  static Lighting Current();

  Lighting lighting;

  void OnEnable() override;
};

}  // namespace engine
