// Bands that always turn their flat side to the camera: a line through given points, and a trail
// that follows its node. Both are components; their points and widths are in world space.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Shading.h"

namespace engine {

// A line starts at its point 0, a trail at its node.
struct RibbonLook {
  float startWidth = 0.05f, endWidth = 0.05f;
  Color startColor = kWhite, endColor = kWhite;
  Blend blend = Blend::Blended;
  int order = 0;  // see Surface
};

class Line : public Drawable {
 public:
  explicit Line(const RibbonLook& ribbon = {}) : look(ribbon) {}

  RibbonLook look;
  std::vector<Vec3> points{kZero, kZero};

  // Throws OutOfRangeError.
  void SetPoint(int index, const Vec3& point);

  void Draw(SceneList& list) const override;
};

// Disabling it also clears it.
class Trail : public Drawable {
 public:
  explicit Trail(float length = 0.25f,
                 const RibbonLook& ribbon = {.endWidth = 0, .endColor = kWhite.WithAlpha(0)})
      : seconds(length), look(ribbon) {}

  float seconds;  // for which a place stays in the trail
  RibbonLook look;

  void Clear() { marks_.clear(); }
  int PointCount() const { return static_cast<int>(marks_.size()); }

  void Draw(SceneList& list) const override;
  void OnLateFrame() override;
  void OnDisable() override;

  // After whatever moves the node.
  static constexpr int kHookOrder = 1000;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  std::deque<Mark> marks_;  // the newest first
};

}  // namespace engine
