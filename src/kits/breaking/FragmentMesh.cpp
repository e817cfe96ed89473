/*
 * Cuts one piece out of a source mesh, given the vertices that lie inside it. Piece renumbers
 * them, takes the triangles that touch them and pairs each outside corner with an inside one to be
 * pulled towards. Triangles are laid down first and may name back vertices that do not exist yet.
 * Assemble then makes the front vertices and AddBackCopy appends the back ones in the same order,
 * so vertex v of n has its back at v + n.
 */
#include "kits/breaking/FragmentMesh.h"

#include <ranges>

#include "engine/base/Errors.h"
#include "framework/utilities/Rand.h"

namespace Kernova {
namespace {

constexpr int kNone = -1;

// A piece while it is being built. Its inside vertices come first, so an index tells inside from outside.
class Piece {
 public:
  // insideCount_ has to be declared after oldOf_ and is read before any outside corner is
  // appended, so it stays the boundary between the two kinds.
  Piece(const Mesh& source, VertexMap inside)
      : source_(source),
        oldOf_(std::move(inside)),
        insideCount_(VertexCount()),
        newOf_(source.Positions().size(), kNone) {
    for (int vertex = 0; vertex < insideCount_; ++vertex) At(newOf_, oldOf_[vertex]) = vertex;
    for (const SubMesh& range : source.SubMeshes()) TakeTriangles(range);
  }

  // Reversing the list turns each triangle round: with 3 vertices, 0, 1, 2 adds 5, 4, 3. The
  // corners are copied first because push_back may move the list being read. This has to precede
  // AddCutWalls, whose indices already reach the back vertices.
  void AddBackFaces() {
    for (Part& part : parts_) {
      for (const int corner : std::vector(part.corners.rbegin(), part.corners.rend()))
        part.corners.push_back(corner + VertexCount());
    }
  }

  // Triangles with two outside corners choose first; the others serve the corners still left.
  // Every triangle taken has an inside corner, so no outside corner ends up without a partner.
  void PairOutsideCorners() {
    isPaired_.assign(oldOf_.size(), false);
    for (const Part& part : parts_) {
      for (const TwoOutside& triangle : part.twoOutside) PairBoth(triangle, part);
    }
    for (const Part& part : parts_) {
      for (const OneOutside& triangle : part.oneOutside) CatTreugolnik2(triangle.b, triangle.outside);
    }
  }

  // The strip between each cut edge and its inset copy, facing both ways.
  void AddCutWalls() {
    const int n = VertexCount();
    for (Part& part : parts_) {
      for (const auto& [inside, o1, o2] : part.twoOutside) {
        // Two triangles fill the strip and two more repeat them with the opposite winding: for n =
        // 5, o1 = 3 and o2 = 4 they are 3 4 8, 4 9 8, 4 3 8 and 9 4 8.
        part.corners.insert(part.corners.end(),
                            {o1, o2, n + o1, o2, n + o2, n + o1, o2, o1, n + o1, n + o2, o2, n + o1});
      }
    }
  }

  ParamMeshBreakOb Assemble(Razrezaem razrezaem) const {
    ParamMeshBreakOb mesh;
    for (const Part& part : parts_) {
      mesh.newSubMesh.push_back(
          {static_cast<int>(mesh.newTriangles.size()), static_cast<int>(part.corners.size())});
      mesh.newTriangles.insert(mesh.newTriangles.end(), part.corners.begin(), part.corners.end());
    }
    for (const int old : oldOf_) {
      mesh.newVertices.push_back(source_.Positions()[old]);
      mesh.newUV1.push_back(At(source_.Uv(), old));
    }
    // Only outside corners move and only inside ones are read, so the order of the pulls does not
    // matter. A random pull is drawn for each corner.
    for (const auto& [outside, inside] : pulls_) {
      mesh.newVertices[outside] =
          Lerp(mesh.newVertices[outside], mesh.newVertices[inside], PullOf(razrezaem));
    }
    return mesh;
  }

 private:
  struct OneOutside {
    int a, b, outside;
  };
  struct TwoOutside {
    int inside, o1, o2;
  };
  struct Part {
    std::vector<int> corners;
    std::vector<OneOutside> oneOutside;
    std::vector<TwoOutside> twoOutside;
  };

  static float PullOf(Razrezaem razrezaem) {
    if (razrezaem == Razrezaem::random_3_7) return Rand::Float(0.3f, 0.7f);
    return razrezaem == Razrezaem::rovno_5 ? 0.5f : 0;
  }

  int VertexCount() const { return static_cast<int>(oldOf_.size()); }
  bool IsInside(int vertex) const { return vertex != kNone && vertex < insideCount_; }

  int Take(int old) {
    if (newOf_[old] == kNone) {
      newOf_[old] = VertexCount();
      oldOf_.push_back(old);
    }
    return newOf_[old];
  }

  // The mesh keeps its corners and ranges inside its lists and to whole triangles; a piece checks again,
  // since it reads the triangles by the range alone.
  void TakeTriangles(const SubMesh& range) {
    if (range.count % 3 != 0) throw OutOfRangeError("a sub-mesh ends in the middle of a triangle");
    // Added even if no triangle follows, so that the piece's sub-meshes keep the source's
    // numbering.
    Part& part = parts_.emplace_back();
    for (int first = range.start; first < range.start + range.count; first += 3) {
      const int* old = &source_.Indices()[first];
      if (std::none_of(old, old + 3, [this](int corner) { return IsInside(newOf_[corner]); })) continue;
      std::array corners{Take(old[0]), Take(old[1]), Take(old[2])};
      // Stored before the partition reorders them, which could flip the winding. With vertices 4
      // and 7 inside as 0 and 1, the first triangle 4, 9, 7 is stored as 0, 2, 1.
      part.corners.insert(part.corners.end(), corners.begin(), corners.end());
      const auto outside =
          std::ranges::stable_partition(corners, [this](int corner) { return IsInside(corner); });
      if (outside.size() == 1) part.oneOutside.push_back({corners[0], corners[1], corners[2]});
      if (outside.size() == 2) part.twoOutside.push_back({corners[0], corners[1], corners[2]});
    }
  }

  // A corner shared with a neighbouring triangle is pulled along that one's other edge, so that the two
  // do not collapse onto the edge between them.
  void PairBoth(const TwoOutside& triangle, const Part& part) {
    const auto& [inside, o1, o2] = triangle;
    // For inside 0 and outside 3 and 4, a neighbour with 0 and 1 inside and 3 outside sends 3
    // towards 1 and 4 towards 0. Without such a neighbour in the same sub-mesh, both go towards 0.
    for (const auto& [a, b, shared] : part.oneOutside) {
      if ((shared == o1 || shared == o2) && (inside == a || inside == b)) {
        return CatTreugolnik(inside, shared == o1 ? o2 : o1, inside == a ? b : a, shared);
      }
    }
    CatTreugolnik(inside, o1, inside, o2);
  }

  void CatTreugolnik(int in1, int out1, int in2, int out2) {
    CatTreugolnik2(in1, out1);
    CatTreugolnik2(in2, out2);
  }

  // An outside corner keeps its first partner.
  void CatTreugolnik2(int in1, int out1) {
    if (isPaired_[out1]) return;
    isPaired_[out1] = true;
    pulls_.emplace_back(out1, in1);
  }

  const Mesh& source_;
  VertexMap oldOf_;
  int insideCount_;
  std::vector<int> newOf_;
  std::vector<Part> parts_;  // by sub-mesh
  std::vector<bool> isPaired_;
  std::vector<std::pair<int, int>> pulls_;  // outside corner, inside corner
};

// The inset is towards the source mesh's origin, not the piece's middle.
void AddBackCopy(ParamMeshBreakOb& mesh, float inset) {
  // The count is fixed before the loop because the list grows in it. With an inset of 0.2, -3
  // becomes -2.8 and 3 becomes 2.8; 0 counts as positive.
  for (std::size_t vertex = 0, count = mesh.newVertices.size(); vertex < count; ++vertex) {
    Vec3 position = mesh.newVertices[vertex];
    for (int axis = 0; axis < 3; ++axis) position[axis] += position[axis] < 0 ? inset : -inset;
    mesh.newVertices.push_back(position);
    mesh.newUV1.push_back(mesh.newUV1[vertex]);
  }
}

void FindExtremes(ParamMeshBreakOb& mesh) {
  for (int axis = 0; axis < 3; ++axis) {
    const auto coordinate = [axis](const Vec3& vertex) { return vertex[axis]; };
    mesh.verticesForCol[axis] = *std::ranges::min_element(mesh.newVertices, {}, coordinate);
    mesh.verticesForCol[3 + axis] = *std::ranges::max_element(mesh.newVertices, {}, coordinate);
  }
}

void Recentre(ParamMeshBreakOb& mesh) {
  for (int axis = 0; axis < 3; ++axis) {
    mesh.offsetCenter[axis] = (mesh.verticesForCol[axis][axis] + mesh.verticesForCol[3 + axis][axis]) / 2;
  }
  for (Vec3& vertex : mesh.newVertices) vertex -= mesh.offsetCenter;
  for (Vec3& extreme : mesh.verticesForCol) extreme -= mesh.offsetCenter;
}

}  // namespace

Mesh ParamMeshBreakOb::ToMesh() const { return Mesh::Shaded(newVertices, newUV1, newTriangles, newSubMesh); }

VertexMap Get_VerticesOldNew(const std::vector<Vec3>& verticesOld, const Vec3& OtDoMin, const Vec3& OtDoMax) {
  const Bounds box{OtDoMin, OtDoMax};
  VertexMap inside;
  for (int vertex = 0; vertex < std::ssize(verticesOld); ++vertex) {
    if (box.Contains(verticesOld[vertex])) inside.push_back(vertex);
  }
  return inside;
}

VertexMap Get_VerticesOldNew(const std::vector<Vec3>& verticesOld, const Vec3& OtDoMin, const Vec3& OtDoMax,
                             std::vector<int>& buf_ListAllVerticesOld) {
  VertexMap inside = Get_VerticesOldNew(verticesOld, OtDoMin, OtDoMax);
  // Nothing is filtered here: a vertex on a face shared by two boxes is listed once for each.
  buf_ListAllVerticesOld.insert(buf_ListAllVerticesOld.end(), inside.begin(), inside.end());
  return inside;
}

ParamMeshBreakOb CreatMesh(const Mesh& OldMesh, VertexMap VerticesOldNew, Razrezaem razrezaem,
                           TypeBackWall typeBackWall, bool isChangeCenter, float widthWall) {
  const bool isFat = typeBackWall == TypeBackWall::fat;
  const bool hasBack = isFat || typeBackWall == TypeBackWall::thin;
  Piece piece(OldMesh, std::move(VerticesOldNew));
  if (hasBack) piece.AddBackFaces();
  piece.PairOutsideCorners();
  if (isFat) piece.AddCutWalls();

  ParamMeshBreakOb mesh = piece.Assemble(razrezaem);
  // An empty piece has no extremes to find: FindExtremes reads through the iterators it gets and
  // needs at least one vertex.
  if (mesh.newVertices.empty()) return mesh;
  if (hasBack) AddBackCopy(mesh, isFat ? widthWall : 0);
  FindExtremes(mesh);
  if (isChangeCenter) Recentre(mesh);
  return mesh;
}

}  // namespace Kernova
