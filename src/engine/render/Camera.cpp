/*
 * Finds the scene's main camera and its light through lists that the Stage holds. Cameras enter at
 * construction and are filtered when looked up, whereas a Sunlight takes its place when enabled.
 */
#include "engine/render/Camera.h"

#include "engine/render/Stage.h"

namespace engine {

Camera::Camera(const Lens& cameraLens) : lens(cameraLens) {
  std::vector<Ref<Camera>>& cameras = TheStage().cameras;
  // Refs to cameras that are gone are swept out only here, so FindMain must still test each one.
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
  cameras.emplace_back(*this);
}

Camera* Camera::FindMain() {
  for (const Ref<Camera>& camera : TheStage().cameras) {
    if (camera && camera->isMain && camera->IsEnabled() && camera->node().IsActiveInHierarchy()) {
      return camera.Get();
    }
  }
  return nullptr;
}

Camera& Camera::Main() {
  Camera* camera = FindMain();
  if (!camera) throw MissingObjectError("the scene has no main camera");
  return *camera;
}

View Camera::CurrentView() const { return {node().Position(), node().Rotation(), lens, ScreenSize()}; }

float Camera::Aspect() const { return ScreenSize().x / ScreenSize().y; }

Lighting Sunlight::Current() {
  // There is one place, held by the sun enabled last. When that one stops, the default light
  // applies, even if an earlier sun still runs.
  const Ref<Sunlight>& sun = TheStage().sun;
  return sun && sun->IsRunning() ? sun->lighting.Turned(sun->node().Rotation()) : Lighting{};
}

void Sunlight::OnEnable() { TheStage().sun = *this; }

}  // namespace engine
