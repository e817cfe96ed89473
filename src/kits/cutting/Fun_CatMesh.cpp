#include "kits/cutting/Fun_CatMesh.h"

#include "engine/base/Errors.h"

namespace Kernova {
namespace {

// What lies further out counts as cut off.
constexpr float kCutReach = 1000;
constexpr float kColumnReach = 10000;

std::span<const int> TrianglesOf(const SplitMeshInfo& info, const SubMesh& range) {
  return std::span(info.triangles).subspan(range.start, range.count);
}

// A record may have been filled by hand. Checked once, before anything of it changes, so that a refused
// record stays as it was and the cut reads corners freely.
void CheckRangesAndCorners(const SplitMeshInfo& info) {
  info.CheckTextured();
  info.CheckFinite();
  for (const SubMesh& range : info.subMesh) {
    if (range.start < 0 || range.count < 0 || range.count > std::ssize(info.triangles) - range.start)
      throw OutOfRangeError("a sub-mesh reaches outside the index list");
    if (range.start % 3 != 0) throw OutOfRangeError("a sub-mesh starts in the middle of a triangle");
    CheckWholeTriangles(TrianglesOf(info, range));
    for (const int corner : TrianglesOf(info, range)) At(info.vertices, corner);
  }
}

// Starts `info` anew with the vertices of `old` that lie in the box.
Renumbering KeepVertices(SplitMeshInfo& info, const SplitMeshInfo& old, const Vec3& low, const Vec3& high) {
  Fun_Vertices::Survivors survivors = Fun_Vertices::Get_VerticesOldNew(old.vertices, low, high);
  info.uv = Fun_UV::Get_newUV(old.uv, survivors.dic_oldN_newN);
  info.vertices = std::move(survivors.list_NewV);
  info.SUB_trianglesNew.clear();
  for (const SubMesh& range : old.subMesh) {
    info.SUB_trianglesNew.push_back(
        Fun_Triangles::Get_Triangles_3points(TrianglesOf(old, range), survivors.dic_oldN_newN));
  }
  return std::move(survivors.dic_oldN_newN);
}

// Never past the lost corner: one that was lost for lying beyond the reach on another axis may stand on
// the kept side, and the ratio to the plane then exceeds 1.
Vec3 Crossing(const Vec3& survivor, const Vec3& lost, KordinataSplit axis, float plane) {
  const float run = survivor[axis] - lost[axis];
  return Lerp(survivor, lost, run == 0 ? 1 : std::min(std::abs((survivor[axis] - plane) / run), 1.f));
}

// Each is wound like the triangle it replaces.
std::vector<int> Replacements(const Fun_Triangles::Crossings& crossings, const Renumbering& kept,
                              const std::map<CutEdge, int>& built) {
  std::vector<int> indices;
  for (const auto& [k, l1, l2] : crossings.trianglesOld_1_0_0) {
    indices.insert(indices.end(), {kept.at(k), built.at({k, l1}), built.at({k, l2})});
  }
  for (const auto& [k1, k2, l] : crossings.trianglesOld_1_1_0) {
    indices.insert(indices.end(), {kept.at(k1), kept.at(k2), built.at({k1, l}), kept.at(k2),
                                   built.at({k2, l}), built.at({k1, l})});
  }
  return indices;
}

// Keeps whole triangles within the box. Its callers check what they were given, and a column's box may
// reach as far as a float can.
void KeepBox(SplitMeshInfo& info, const Vec3& low, const Vec3& high) {
  CheckRangesAndCorners(info);
  KeepVertices(info, SplitMeshInfo(info), low, high);
  info.ReplaceSubMeshes(info.SUB_trianglesNew);
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void Fun_CatMesh::OneSide_newVertices(SplitMeshInfo& info, KordinataSplit kordinataSplit, float valueSplit,
                                      bool isRestRight) {
  CheckedAxis(kordinataSplit);
  CheckedFinite(valueSplit);
  CheckRangesAndCorners(info);
  Vec3 low(-kCutReach), high(kCutReach);
  (isRestRight ? low : high)[kordinataSplit] = valueSplit;
  const SplitMeshInfo old = std::exchange(info, {});
  const Renumbering kept = KeepVertices(info, old, low, high);

  std::vector<std::vector<int>> lists = info.SUB_trianglesNew;
  for (std::size_t part = 0; part < lists.size(); ++part) {
    const auto crossings = Fun_Triangles::Get_GraniSplit(TrianglesOf(old, old.subMesh[part]), kept);
    for (const CutEdge& edge : crossings.gran_oldN_oldN) {
      if (info.HOLE_dic_granOld_newN.contains(edge)) continue;  // shared with an earlier sub-mesh
      const Vec3 point =
          Crossing(old.vertices[edge.survivor], old.vertices[edge.lost], kordinataSplit, valueSplit);
      info.HOLE_dic_granOld_newN[edge] = info.AppendVertex(point, At(old.uv, edge.lost));
    }
    Append(lists[part],
           info.SUB_trianglesNew2.emplace_back(Replacements(crossings, kept, info.HOLE_dic_granOld_newN)));
    Append(info.HOLE_trianglesOld_1_0_0, crossings.trianglesOld_1_0_0);
    Append(info.HOLE_trianglesOld_1_1_0, crossings.trianglesOld_1_1_0);
  }
  info.ReplaceSubMeshes(lists);
}

void Fun_CatMesh::Diapozon_onlyOldVertices(SplitMeshInfo& info, const Vec3& OtDoMin, const Vec3& OtDoMax) {
  CheckedFinite(OtDoMin);
  CheckedFinite(OtDoMax);
  KeepBox(info, OtDoMin, OtDoMax);
}

// What it is given is checked, not the box: a finite centre and width may add up past the largest float,
// and the box then reaches as far as a float can.
void Fun_CatMesh::PointXZ_onlyOldVertices(SplitMeshInfo& info, const Vec3& pointCen, float valueSplit) {
  CheckedFinite(pointCen.x);
  CheckedFinite(pointCen.z);
  CheckedFinite(valueSplit);
  const Vec3 foot(pointCen.x, 0, pointCen.z), reach(valueSplit, kColumnReach, valueSplit);
  KeepBox(info, foot - reach, foot + reach);
}

Fun_Vertices::Survivors Fun_Vertices::Get_VerticesOldNew(const std::vector<Vec3>& verticesOld,
                                                         const Vec3& OtDoMin, const Vec3& OtDoMax) {
  Survivors survivors;
  for (int old = 0; old < std::ssize(verticesOld); ++old) {
    const Vec3& point = verticesOld[old];
    if (!Bounds{OtDoMin, OtDoMax}.Overlaps({point, point})) continue;
    survivors.dic_oldN_newN[old] = static_cast<int>(survivors.list_oldN.size());
    survivors.list_oldN.push_back(old);
    survivors.list_NewV.push_back(point);
  }
  return survivors;
}

std::vector<Vec2> Fun_UV::Get_newUV(const std::vector<Vec2>& uvOld, const Renumbering& dic_oldN_newN) {
  std::vector<Vec2> uvNew;
  for (const auto& [old, number] : dic_oldN_newN) uvNew.push_back(At(uvOld, old));
  return uvNew;
}

std::vector<int> Fun_Triangles::Get_Triangles_3points(std::span<const int> trianglesOld,
                                                      const Renumbering& dic_oldN_newN) {
  CheckWholeTriangles(trianglesOld);
  std::vector<int> trianglesNew;
  for (; !trianglesOld.empty(); trianglesOld = trianglesOld.subspan(3)) {
    const auto corners = trianglesOld.first(3);
    if (!std::ranges::all_of(corners, [&](int corner) { return dic_oldN_newN.contains(corner); })) continue;
    for (const int corner : corners) trianglesNew.push_back(dic_oldN_newN.at(corner));
  }
  return trianglesNew;
}

Fun_Triangles::Crossings Fun_Triangles::Get_GraniSplit(std::span<const int> trianglesOld,
                                                       const Renumbering& dic_oldN_newN) {
  CheckWholeTriangles(trianglesOld);
  const auto survives = [&](int corner) { return dic_oldN_newN.contains(corner); };
  Crossings crossings;
  for (; !trianglesOld.empty(); trianglesOld = trianglesOld.subspan(3)) {
    Triangle corners{trianglesOld[0], trianglesOld[1], trianglesOld[2]};
    const auto survivorCount = std::ranges::count_if(corners, survives);
    if (survivorCount == 0 || survivorCount == 3) continue;
    for (const int from : corners) {
      for (const int to : corners) {
        if (survives(from) && !survives(to)) GraniSplit_ADD(crossings.gran_oldN_oldN, {from, to});
      }
    }
    while (!survives(corners.front()) || survives(corners.back()))
      std::ranges::rotate(corners, corners.begin() + 1);
    (survivorCount == 1 ? crossings.trianglesOld_1_0_0 : crossings.trianglesOld_1_1_0).push_back(corners);
  }
  return crossings;
}

void Fun_Triangles::GraniSplit_ADD(std::vector<CutEdge>& edges, CutEdge edge) {
  if (std::ranges::find(edges, edge) == edges.end()) edges.push_back(edge);
}

}  // namespace Kernova
