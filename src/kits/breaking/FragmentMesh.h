// Builds the mesh of one piece of a broken object, for both breaking services. A piece takes every
// triangle that touches its vertices and pulls the corners that lie outside inwards, which gives it a
// ragged edge.
#pragma once

#include <array>
#include <vector>

#include "engine/render/Mesh.h"
#include "kits/breaking/BreakObTarget.h"

namespace Kernova {

// How far an outside corner is pulled in: half way, or between 0.3 and 0.7 of the way.
enum class Razrezaem { rovno_5 = 0, random_3_7 = 1 };

struct ParamMeshBreakOb {
  std::vector<Vec3> newVertices;
  std::vector<int> newTriangles;
  std::vector<SubMesh> newSubMesh;
  // The vertices at the lowest x, y and z, then at the highest.
  std::array<Vec3, 6> verticesForCol;
  // The point of the source mesh that the vertices are now relative to.
  Vec3 offsetCenter;
  std::vector<Vec2> newUV1;

  Mesh ToMesh() const;
};

// Vertices of the source mesh; each one's place in the list is its number in the piece.
using VertexMap = std::vector<int>;

// The vertices within a box, its faces included.
VertexMap Get_VerticesOldNew(const std::vector<Vec3>& verticesOld, const Vec3& OtDoMin, const Vec3& OtDoMax);
// Also appends them to the list of claimed vertices.
VertexMap Get_VerticesOldNew(const std::vector<Vec3>& verticesOld, const Vec3& OtDoMin, const Vec3& OtDoMax,
                             std::vector<int>& buf_ListAllVerticesOld);

// Throws OutOfRangeError for a mesh without texture coordinates, or with a sub-mesh that ends in the
// middle of a triangle.
ParamMeshBreakOb CreatMesh(const Mesh& OldMesh, VertexMap VerticesOldNew, Razrezaem razrezaem,
                           TypeBackWall typeBackWall, bool isChangeCenter, float widthWall);

}  // namespace Kernova
