/*
 * Derives one focal length in pixels from the lens and the screen, and builds the walls, both
 * screen conversions and the clip matrix on it, so that culling, picking and drawing agree. The
 * axes form a rotation matrix, whose transpose is its inverse.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

float FocalLength(const Lens& lens, Vec2 screenSize) {
  // On a 900 by 2000 screen with a narrowest aspect of 0.5, the field of view covers min(2000,
  // 1800) = 1800 pixels, and the other 200 show more above and below.
  const float coveredHeight =
      lens.narrowestAspect > 0 ? std::min(screenSize.y, screenSize.x / lens.narrowestAspect) : screenSize.y;
  return coveredHeight / 2 / std::tan(lens.fieldOfView / 2 * kDegToRad);
}

}  // namespace

View::View(const Vec3& eye, const Quat& rotation, const Lens& lens, Vec2 screenSize)
    : eye_(eye),
      axes_(glm::mat3_cast(rotation)),
      lens_(lens),
      center_(screenSize / 2.f),
      focal_(FocalLength(lens, screenSize)) {
  const auto side = [&](const Vec3& inwards, float halfSize) {
    return Plane::Through(eye, inwards * focal_ + Forward() * halfSize);
  };
  walls_ = {side(Right(), center_.x),
            side(-Right(), center_.x),
            side(Up(), center_.y),
            side(-Up(), center_.y),
            Plane::Through(eye + Forward() * lens.nearDistance, Forward()),
            Plane::Through(eye + Forward() * lens.farDistance, -Forward())};
}

Vec3 View::WorldToScreen(const Vec3& point) const {
  // A vector on the left of the matrix multiplies by its transpose, which turns world into camera
  // axes.
  const Vec3 seen = (point - eye_) * axes_;
  // A point level with the eye has no projection, and dividing by its depth would fail.
  if (seen.z == 0) return {center_, 0};
  return {center_ + Vec2(seen) * (focal_ / seen.z), seen.z};
}

Vec3 View::ScreenToWorld(Vec2 pixel, float depth) const {
  return eye_ + axes_ * Vec3((pixel - center_) / focal_, 1) * depth;
}

Ray View::ScreenToRay(Vec2 pixel) const {
  return {ScreenToWorld(pixel, lens_.nearDistance), Normalized(axes_ * Vec3(pixel - center_, focal_))};
}

Mat4 View::WorldToClip() const {
  const Vec2 half = center_ / focal_ * lens_.nearDistance;
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, lens_.nearDistance, lens_.farDistance) *
         glm::translate(Mat4(glm::transpose(axes_)), -eye_);
}

bool View::Sees(const Bounds& bounds) const {
  const Vec3 center = bounds.Center(), extents = bounds.Extents();
  // The second term is how far the box reaches along the normal, so a box fails only when it lies
  // wholly behind one wall.
  return std::ranges::all_of(walls_, [&](const Plane& wall) {
    return wall.SignedDistanceTo(center) + Dot(glm::abs(wall.normal), extents) >= 0;
  });
}

Bounds Transformed(const Bounds& bounds, const Mat4& place) {
  const Vec3 center = place * Vec4(bounds.Center(), 1);
  Vec3 extents;
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(place[axis])) * bounds.Extents()[axis];
  return {center - extents, center + extents};
}

}  // namespace engine
