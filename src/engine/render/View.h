// What a camera sees at one moment: the conversions between world and screen, and the test for what
// is in the picture. A plain value that needs no GL.
#pragma once

#include <array>

#include "engine/math/Shapes.h"

namespace engine {

struct Lens {
  float fieldOfView = 60;  // vertical
  float nearDistance = 0.3f;
  float farDistance = 1000;
  // On a screen narrower than this (width over height) the field of view grows, so that the picture
  // loses nothing at its sides.
  float narrowestAspect = 0;
};

class View {
 public:
  View(const Vec3& eye, const Quat& rotation, const Lens& lens, Vec2 screenSize);

  const Vec3& Eye() const { return eye_; }
  Quat Rotation() const { return glm::quat_cast(axes_); }
  Vec3 Right() const { return axes_[0]; }
  Vec3 Up() const { return axes_[1]; }
  Vec3 Forward() const { return axes_[2]; }

  // How far in front of the camera a point lies.
  float DepthOf(const Vec3& point) const { return Dot(point - eye_, Forward()); }
  // How many pixels a unit of length covers there, or on the near plane for a point nearer than that.
  float PixelsPerUnitAt(const Vec3& point) const {
    return focal_ / std::max(DepthOf(point), lens_.nearDistance);
  }

  // Pixels from the bottom left, with the depth as z.
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ScreenToWorld(Vec2 pixel, float depth) const;
  // Starts on the near plane.
  Ray ScreenToRay(Vec2 pixel) const;
  Mat4 WorldToClip() const;

  // May say yes to a box just outside a corner of the picture, never no to one inside.
  bool Sees(const Bounds& bounds) const;

 private:
  Vec3 eye_;
  Mat3 axes_;
  Lens lens_;
  Vec2 center_;
  float focal_;                 // in pixels
  std::array<Plane, 6> walls_;  // facing inwards
};

// The upright box around a box that was moved, turned and scaled.
Bounds Transformed(const Bounds& bounds, const Mat4& place);

}  // namespace engine
