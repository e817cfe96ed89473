// Questions about the colliders in space. They see the running colliders on the given layers, triggers
// too, where their nodes stand at this moment. What they return is good for one frame.
#pragma once

#include <optional>
#include <span>

#include "engine/physics3d/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// The nearest hit within a finite length. A collider that the ray starts in is not hit.
std::optional<RayHit> CastRay(const Ray& ray, float length, LayerMask layers = kAllLayers);

// Fills the buffer and returns how many it wrote; what does not fit is not seen.
int OverlapSphere(const Vec3& center, float radius, LayerMask layers, std::span<Collider*> found);

}  // namespace engine
