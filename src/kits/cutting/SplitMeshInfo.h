// The working record of the plane-cutting routines: a mesh's geometry, and what the last one-side cut
// left for the cap or the crush strip. It serves one operation. All coordinates are the mesh's own.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/render/Mesh.h"
#include "framework/Namespaces.h"

namespace Kernova {

// The axis that a cutting plane stands across. It indexes a Vec3. Its type is fixed so that any number a
// caller converts stays a value that can be checked.
enum KordinataSplit : int { XXX = 0, YYY = 1, ZZZ = 2 };

// A caller may hand over any number as an axis; each routine checks it before it changes anything.
inline KordinataSplit CheckedAxis(KordinataSplit axis) {
  if (axis < XXX || axis > ZZZ) throw OutOfRangeError("there is no axis " + KeyText(axis));
  return axis;
}

// A plane, a factor or a corner that is no number, or is infinite, would spread NaN into every point
// built from it, or empty a side without a word. Refused as an axis is.
inline float CheckedFinite(float value) {
  if (!std::isfinite(value))
    throw OutOfRangeError("a cut needs a finite number, not " + std::to_string(value));
  return value;
}

inline const Vec3& CheckedFinite(const Vec3& point) {
  for (int axis = XXX; axis <= ZZZ; ++axis) CheckedFinite(point[axis]);
  return point;
}

// Each triangle is read as three entries in a row.
inline void CheckWholeTriangles(std::span<const int> indices) {
  if (indices.size() % 3 != 0) throw OutOfRangeError("a triangle list ends in the middle of a triangle");
}

// An edge that a cut crosses, by the numbers its corners had before.
struct CutEdge {
  int survivor, lost;

  friend auto operator<=>(const CutEdge&, const CutEdge&) = default;
};

using Triangle = std::array<int, 3>;
// From a vertex's number before a cut to its number after. Both rise together.
using Renumbering = std::map<int, int>;

struct SplitMeshInfo {
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::vector<Vec2> uv;
  std::vector<SubMesh> subMesh;

  // The vertex that was built on each cut edge.
  std::map<CutEdge, int> HOLE_dic_granOld_newN;
  // The cut triangles in their old numbers: with one survivor, which is first, and with one lost corner,
  // which is last.
  std::vector<Triangle> HOLE_trianglesOld_1_0_0;
  std::vector<Triangle> HOLE_trianglesOld_1_1_0;
  // By sub-mesh, in the new numbers: the untouched triangles, and those that replace the cut ones.
  std::vector<std::vector<int>> SUB_trianglesNew;
  std::vector<std::vector<int>> SUB_trianglesNew2;

  friend bool operator==(const SplitMeshInfo&, const SplitMeshInfo&) = default;

  void CheckFinite() const {
    for (const Vec3& vertex : vertices) CheckedFinite(vertex);
  }

  void CheckTextured() const {
    if (uv.size() < vertices.size()) throw OutOfRangeError("a vertex has no texture coordinate");
  }
  // A vertex appended with its texture coordinate would otherwise take one that belongs to another.
  void CheckOneTexturePointEach() const {
    CheckTextured();
    if (uv.size() > vertices.size()) throw OutOfRangeError("a texture coordinate has no vertex");
  }

  void AppendSubMesh(const std::vector<int>& indices) {
    subMesh.push_back({static_cast<int>(triangles.size()), static_cast<int>(indices.size())});
    triangles.insert(triangles.end(), indices.begin(), indices.end());
  }

  void ReplaceSubMeshes(const std::vector<std::vector<int>>& lists) {
    triangles.clear();
    subMesh.clear();
    for (const std::vector<int>& indices : lists) AppendSubMesh(indices);
  }

  // Returns its number.
  int AppendVertex(Vec3 position, Vec2 texturePoint) {
    vertices.push_back(position);
    uv.push_back(texturePoint);
    return static_cast<int>(vertices.size()) - 1;
  }
};

}  // namespace Kernova
