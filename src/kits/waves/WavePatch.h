// What the sand and the sea share: a wide field of four flat strips around a patch of fine cells, which
// jumps by whole cells to stay under something. A point that stays keeps its vertex slot and its height;
// new points take over the slots of those that left. Each service owns one.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "framework/Namespaces.h"

namespace Kernova {

// The point of a segment that is nearest to another.
Vec2 FindNearestPointOnLine(Vec2 origin, Vec2 end, Vec2 point);

class WavePatch {
 public:
  enum class Origin { FirstBuild, Recentring };

  struct Settings {
    int WIDTH_POl_SEA;  // the field reaches this far from the origin
    int SIZE_WAVE;      // the side of a cell
    float flatLevel;
    // Told of each point that takes a slot, which starts on the flat level.
    std::function<void(int slot, bool isInPatch, Origin)> onNewPoint;
  };

  explicit WavePatch(Settings settings) : settings_(std::move(settings)) {}

  // The first build, around the origin.
  void Raschet_Wave();
  // True when the patch moved.
  bool NewCenter(float x, float z);

  Vec3& Vertex(int slot) { return newVertices[slot]; }
  Mesh ToMesh() const;

  // Strictly inside.
  bool IsInPatch(const Vec3& pos) const;
  Vec3 Get_PosWave(const Vec3& pos) const;
  Vec3 Get_Normal(const Vec3& pos) const;

 private:
  static constexpr int COUNT_WIDTH_WAVE = 10;

  // The half of a cell that holds a point: the ends of its diagonal, and its third corner.
  struct Facet {
    Vec3 low, high, side;
    bool isAboveDiagonal;
  };

  int HalfWidth() const { return COUNT_WIDTH_WAVE / 2 * settings_.SIZE_WAVE; }
  template <class Visit>
  void ForEachQuad(Visit visit) const;
  void Lay(Origin origin);
  int Add_Point(Vec2i key, bool isInPatch, Origin origin);
  std::optional<int> SlotOf(Vec2i key) const;
  std::optional<Facet> FacetAt(const Vec3& pos) const;

  Settings settings_;
  Vec2i centre_;
  std::vector<Vec3> newVertices;
  std::vector<Vec2i> posVertices;  // the x and z of each slot
  std::vector<int> newTriangles;
  std::vector<bool> isVerticesSAME;  // the slots that the layout being laid needs
};

}  // namespace Kernova
