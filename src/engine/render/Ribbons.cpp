/*
 * Lays a strip of quads through a row of points, each edge turned square to the line of sight.
 * Line hands over its stored points. Trail notes where its node has been late in the frame, drops
 * the marks that are too old and draws through the rest.
 */
#include "engine/render/Ribbons.h"

#include "engine/render/SceneList.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

constexpr float kShortestTrailStep = 0.02f;

void DrawRibbon(SceneList& list, const RibbonLook& look, int count, std::invocable<int> auto pointAt) {
  // A single point has no direction, and the share below divides by count - 1.
  if (count < 2) return;
  const auto edgeAt = [&](int i) {
    const Vec3 point = pointAt(i);
    // Measured between both neighbours, so that two quads meet in one edge at a bend; an end uses
    // its only neighbour.
    const Vec3 along = pointAt(std::min(i + 1, count - 1)) - pointAt(std::max(i - 1, 0));
    const float share = static_cast<float>(i) / (count - 1);
    const Vec3 across = Normalized(Cross(along, point - list.SeenFrom().Eye())) *
                        (Lerp(look.startWidth, look.endWidth, share) / 2);
    const Color color = Lerp(look.startColor, look.endColor, share);
    return std::pair(SceneList::Corner{point - across, color}, SceneList::Corner{point + across, color});
  };

  const AtlasRegion& white = list.Pictures().Picture({}, Vec2(1));
  // The whole band is sorted by its first point, however long it is.
  list.BeginQuads(pointAt(0), look.blend, look.order);
  auto near = edgeAt(0);
  for (int i = 1; i < count; ++i) {
    const auto far = edgeAt(i);
    list.AddQuad({near.first, near.second, far.second, far.first}, white);
    near = far;
  }
}

}  // namespace

void Line::SetPoint(int index, const Vec3& point) { At(points, index) = point; }

void Line::Draw(SceneList& list) const {
  DrawRibbon(list, look, static_cast<int>(points.size()), [&](int i) { return points[i]; });
}

// The band starts at the node itself, since the newest mark may lag behind it by almost
// kShortestTrailStep.
void Trail::Draw(SceneList& list) const {
  DrawRibbon(list, look, PointCount(),
             [&](int i) { return i == 0 ? node().Position() : marks_[i].position; });
}

void Trail::OnLateFrame() {
  const double now = TheRuntime().clock().Time();
  while (!marks_.empty() && now - marks_.back().time > seconds) marks_.pop_back();
  // A resting node adds nothing while its newest mark lives, so the trail shrinks to one mark,
  // which draws nothing.
  if (marks_.empty() || Distance(marks_.front().position, node().Position()) >= kShortestTrailStep) {
    marks_.push_front({node().Position(), now});
  }
}

// Without the clearing, a trail enabled again elsewhere could stretch a band from its old place.
void Trail::OnDisable() {
  Drawable::OnDisable();
  Clear();
}

}  // namespace engine
