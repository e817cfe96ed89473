/*
 * Both components turn their node anew on each update they observe, one towards a target and one
 * by a step.
 */
#include "framework/props/Turning.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace Kernova {

// Normalised, since turns pile up for as long as a scene lasts.
void TurnBy(Node& node, const Vec3& degrees, Space space) {
  if (space == Space::Self) {
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * Euler(degrees)));
  } else {
    // The order of the product picks the axes: a turn on the left is about the world's, on the
    // right about the node's own.
    node.SetRotation(glm::normalize(Euler(degrees) * node.Rotation()));
  }
}

void LookToCamera::OnCreate() { TRF_mainCamera = Camera::Main().node(); }

void LookToCamera::Do(On<IOnLateUpdate>, float) {
  const Vec3 camera = TRF_mainCamera->Position();
  // This mirrors the camera through the node: with the node at 3 and the camera at 10, it looks at
  // -4.
  node().LookAt(isInverst ? node().Position() * 2.f - camera : camera);
}

void DvigRot::Do(On<IOnUpdate>, float) { TurnBy(node(), plusRot * DeltaTime(TimeBase::Unscaled), space); }

}  // namespace Kernova
