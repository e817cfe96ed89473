#include "kits/cutting/Fun_Mesh.h"

#include "engine/base/Errors.h"
#include "framework/utilities/Matt.h"

namespace Kernova {
namespace {

// What a cut left behind is checked before anything changes: a range filter after a cut renumbers the
// vertices but leaves the cut's numbers behind, and a record may have been filled by hand.
void CheckVertices(const SplitMeshInfo& info, const std::vector<int>& vertices) {
  for (const int vertex : vertices) At(info.vertices, vertex);
}

// The cap runs along the edges of the cut triangles, so each of them must have its vertex.
void CheckCutEdges(const SplitMeshInfo& info) {
  const auto check = [&](int survivor, int lost) {
    if (!info.HOLE_dic_granOld_newN.contains({survivor, lost}))
      throw OutOfRangeError("a cut triangle has an edge without a vertex on it");
  };
  for (const auto& [k, l1, l2] : info.HOLE_trianglesOld_1_0_0) check(k, l1), check(k, l2);
  for (const auto& [k1, k2, l] : info.HOLE_trianglesOld_1_1_0) check(k1, l), check(k2, l);
}

// The strip's copies are appended after the vertices, so a stale number in what stays behind could name
// one of them. Each list is checked against the vertices held before, one list to each sub-mesh.
void CheckSideLists(const SplitMeshInfo& info) {
  for (const auto* lists : {&info.SUB_trianglesNew, &info.SUB_trianglesNew2}) {
    if (lists->size() != info.subMesh.size())
      throw OutOfRangeError("the last cut left triangles for another number of sub-meshes");
    for (const std::vector<int>& triangles : *lists) {
      CheckWholeTriangles(triangles);
      CheckVertices(info, triangles);
    }
  }
}

Bounds BoxAround(const SplitMeshInfo& info, const std::vector<int>& vertices) {
  CheckVertices(info, vertices);
  if (vertices.empty()) return {};
  Bounds box{info.vertices[vertices.front()], info.vertices[vertices.front()]};
  for (const int vertex : vertices) box.Encapsulate(info.vertices[vertex]);
  return box;
}

// Gives a face vertices of its own, so that it has flat normals, and lays the texture over it as seen
// along the axis. Returns the copy of each.
Renumbering CopyForFace(SplitMeshInfo& info, const std::vector<int>& vertices, KordinataSplit axis) {
  const Bounds box = BoxAround(info, vertices);
  Renumbering copies;
  for (const int vertex : vertices) {
    if (copies.contains(vertex)) continue;
    const Vec3 point = info.vertices[vertex];
    const auto share = [&](KordinataSplit along) {
      return Matt::Get_Y2(box.min[along], point[along], box.max[along], 0, 1);
    };
    copies[vertex] =
        info.AppendVertex(point, {share(axis == XXX ? YYY : XXX), share(axis == ZZZ ? YYY : ZZZ)});
  }
  return copies;
}

// Half the way from the low corner: adding the corners first would overflow for a rim near the largest
// float.
Vec3 Middle(const Bounds& box) { return box.min + (box.max - box.min) * 0.5f; }

// In the order they were built.
std::vector<int> RimOf(const SplitMeshInfo& info) {
  std::vector<int> rim;
  for (const auto& [edge, vertex] : info.HOLE_dic_granOld_newN) rim.push_back(vertex);
  std::ranges::sort(rim);
  return rim;
}

}  // namespace

SplitMeshInfo Fun_Mesh::Write_SplitMeshInfo(const Mesh& from_Mesh) {
  return {from_Mesh.Positions(), from_Mesh.Indices(), from_Mesh.Uv(), from_Mesh.SubMeshes()};
}

void Fun_Mesh::Fill_hole(SplitMeshInfo& info, KordinataSplit kordinataSplit) {
  CheckedAxis(kordinataSplit);
  info.CheckOneTexturePointEach();
  info.CheckFinite();
  CheckCutEdges(info);
  const std::vector<int> rim = RimOf(info);
  std::vector<int> cap;
  if (!rim.empty()) {
    const Bounds box = BoxAround(info, rim);
    const int centre = info.AppendVertex(Middle(box), {0.5f, 0.5f});
    const Renumbering copies = CopyForFace(info, rim, kordinataSplit);
    const auto on = [&](int survivor, int lost) {
      return copies.at(info.HOLE_dic_granOld_newN.at({survivor, lost}));
    };
    for (const auto& [k, l1, l2] : info.HOLE_trianglesOld_1_0_0)
      cap.insert(cap.end(), {on(k, l1), centre, on(k, l2)});
    for (const auto& [k1, k2, l] : info.HOLE_trianglesOld_1_1_0)
      cap.insert(cap.end(), {on(k2, l), centre, on(k1, l)});
  }
  info.AppendSubMesh(cap);
  info.HOLE_dic_granOld_newN.clear();
  info.HOLE_trianglesOld_1_0_0.clear();
  info.HOLE_trianglesOld_1_1_0.clear();
}

void Fun_Mesh::Crush_hole(SplitMeshInfo& info, KordinataSplit kordinataSplit, float valueSplit) {
  CheckedAxis(kordinataSplit);
  CheckedFinite(valueSplit);
  const std::vector<int> rim = RimOf(info);
  CheckVertices(info, rim);
  for (const int vertex : rim) info.vertices[vertex][kordinataSplit] = valueSplit;
}

void Fun_Mesh::CreatNewSub_from_CrushHole(SplitMeshInfo& info, KordinataSplit kordinataSplit) {
  CheckedAxis(kordinataSplit);
  info.CheckOneTexturePointEach();
  info.CheckFinite();
  CheckSideLists(info);
  std::vector<int> strip;
  for (const std::vector<int>& part : info.SUB_trianglesNew2)
    strip.insert(strip.end(), part.begin(), part.end());
  const Renumbering copies = CopyForFace(info, strip, kordinataSplit);
  for (int& corner : strip) corner = copies.at(corner);
  info.ReplaceSubMeshes(info.SUB_trianglesNew);
  info.AppendSubMesh(strip);
}

void Fun_Mesh::IncreaseCoordinate(SplitMeshInfo& info, KordinataSplit kordinataSplit, float multiplication) {
  CheckedAxis(kordinataSplit);
  CheckedFinite(multiplication);
  for (Vec3& vertex : info.vertices) vertex[kordinataSplit] *= multiplication;
}

void Fun_Mesh::Creat_mesh(const SplitMeshInfo& info, Mesh& To_mesh) {
  To_mesh = Mesh::Shaded(info.vertices, info.uv, info.triangles, info.subMesh);
}

// Built aside, so that a refused index list leaves the output as it was.
void Fun_Collider::Creat_meshCollider_light(const SplitMeshInfo& info, Mesh& To_mesh) {
  Mesh shape;
  shape.SetPositions(info.vertices);
  shape.SetIndices(info.triangles);
  To_mesh = std::move(shape);
}

}  // namespace Kernova
