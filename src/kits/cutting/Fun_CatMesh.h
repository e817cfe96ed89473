// The routines that take a mesh apart: by a plane, building new vertices where edges cross it, or by a
// box, keeping whole triangles only. A vertex survives when it lies strictly inside what is kept. A
// record whose ranges or corners name what it does not hold, or whose vertices outnumber its texture
// coordinates, a vertex, plane, box corner, centre or width that is not a finite number, or an axis
// that is none of the three, throws OutOfRangeError and leaves the record as it was.
#pragma once

#include <span>

#include "kits/cutting/SplitMeshInfo.h"

namespace Kernova {

namespace Fun_CatMesh {

// Keeps the greater side (`isRestRight`) or the lesser one, and leaves it open.
void OneSide_newVertices(SplitMeshInfo& info, KordinataSplit kordinataSplit, float valueSplit,
                         bool isRestRight);
void Diapozon_onlyOldVertices(SplitMeshInfo& info, const Vec3& OtDoMin, const Vec3& OtDoMax);
// Keeps an upright square column of half-width `valueSplit`. The centre's height is not read.
void PointXZ_onlyOldVertices(SplitMeshInfo& info, const Vec3& pointCen, float valueSplit);

}  // namespace Fun_CatMesh

namespace Fun_Vertices {

struct Survivors {
  std::vector<int> list_oldN;
  std::vector<Vec3> list_NewV;
  Renumbering dic_oldN_newN;
};
Survivors Get_VerticesOldNew(const std::vector<Vec3>& verticesOld, const Vec3& OtDoMin, const Vec3& OtDoMax);

}  // namespace Fun_Vertices

namespace Fun_UV {

std::vector<Vec2> Get_newUV(const std::vector<Vec2>& uvOld, const Renumbering& dic_oldN_newN);

}  // namespace Fun_UV

namespace Fun_Triangles {

// The triangles whose three corners survive, in the new numbers.
std::vector<int> Get_Triangles_3points(std::span<const int> trianglesOld, const Renumbering& dic_oldN_newN);

struct Crossings {
  std::vector<CutEdge> gran_oldN_oldN;  // each once, in the order met
  std::vector<Triangle> trianglesOld_1_0_0;
  std::vector<Triangle> trianglesOld_1_1_0;
};
Crossings Get_GraniSplit(std::span<const int> trianglesOld, const Renumbering& dic_oldN_newN);
void GraniSplit_ADD(std::vector<CutEdge>& edges, CutEdge edge);

}  // namespace Fun_Triangles
}  // namespace Kernova
