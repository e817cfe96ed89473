/*
 * Turns a model into a sprite whose painting is left to a Renderer, which in turn asks
 * FramePortrait for the view that fits the model's points.
 */
#include "engine/render/Portrait.h"

#include "engine/render/Renderer.h"

namespace engine {

Sprite Portrait(std::string name, Template model, const PortraitSettings& settings) {
  return Sprite::Painted(std::move(name), settings.size, [model, settings](Vec2i) {
    // Inside a running Draw that same renderer paints; otherwise a temporary one does, with a
    // context of its own.
    Renderer* renderer = Renderer::AtWork();
    return renderer ? renderer->PaintPortrait(model, settings) : Renderer().PaintPortrait(model, settings);
  });
}

View FramePortrait(const std::vector<Vec3>& points, const PortraitSettings& settings) {
  const Quat rotation = LookRotation(-settings.towardsEye, settings.lighting.up);
  const Vec2 size = settings.size;
  const Vec2 slope =
      size / size.y * std::tan(settings.fieldOfView / 2 * kDegToRad) * (1 - 2 * settings.margin);

  // Slides each of the four sides of the view inwards until it touches a point.
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vec3& point : points) {
    const Vec3 seen = Inverse(rotation) * point;
    low = glm::min(low, Vec2(seen) + slope * seen.z);
    high = glm::max(high, Vec2(seen) - slope * seen.z);
  }
  // Each axis has its own z at which both sides touch; the smaller one stands farther back and
  // fits both. With slope 0.25 and points at x = -1 and 1, z = 0, it is -2 / 0.5 = -4.
  const Vec2 depths = (low - high) / (2.f * slope);
  const Vec3 eye = points.empty() ? kZero : Vec3((low + high) / 2.f, std::min(depths.x, depths.y));

  // Starts above zero, so that near and far stay apart even for no points or a single one.
  float farthest = 1e-3f;
  for (const Vec3& point : points) farthest = std::max(farthest, Distance(point, rotation * eye));
  return {rotation * eye, rotation, {settings.fieldOfView, farthest / 100, farthest * 2}, size};
}

}  // namespace engine
